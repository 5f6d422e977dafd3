// The help window: seventeen lines of fixed text. Closing it only hides it.
#pragma once

#include <QWidget>

class QLabel;

namespace grafokhod {

class TForm2 : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLineCount = 17;

    TForm2();
    QLabel* Labels[kLineCount] = {};  // Label1 .. Label17
};

}  // namespace grafokhod
