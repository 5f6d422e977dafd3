// What a screen reader learns of the windows through the desktop's
// accessibility interface (AT-SPI on Linux): roles Qt cannot guess from a
// plain widget, the line whose every change is spoken, and what stays out
// of the tree.
#pragma once

#include <QAccessible>
#include <QString>

class QLabel;
class QWidget;

namespace grafokhod {

// The widget is known to assistive technology in this role from now on. A
// top-level widget given QAccessible::Window is a window named by its title
// whose children leave out hidden widgets and labels without text; a label
// given QAccessible::StatusBar is a live line (see Say).
void SetAccessibleRole(QWidget* widget, QAccessible::Role role);

// Makes the label the window's live line: a status line whose text is its
// name, so that a screen reader speaks each new text without the keyboard
// focus moving to it.
void MakeLiveLine(QLabel* label);

// Puts the text in the live line and announces it, also when the line
// already held that very text (the same refusal twice is said twice).
void Say(QLabel* line, const QString& text);

// The label's text as it is read: rich text without its markup.
QString SpokenText(const QLabel* label);

}  // namespace grafokhod
