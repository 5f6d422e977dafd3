// The help window: seventeen lines of fixed text. Closing it only hides it.
#pragma once

#include <QWidget>

class QLabel;

namespace grafokhod {

class TForm2 : public QWidget {
    Q_OBJECT
public:
    TForm2();
    QLabel* Labels[17] = {};  // Label1 .. Label17
};

}  // namespace grafokhod
