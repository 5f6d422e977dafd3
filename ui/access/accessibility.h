// What a screen reader learns of the windows through the desktop's
// accessibility interface (AT-SPI on Linux): roles Qt cannot guess from a
// plain widget, the line whose every change is spoken, and what stays out
// of the tree.
//
// What Orca 43 speaks of what Qt 6.4 sends, as its debug log shows: a name
// or description change only for the object with the focus, and then not at
// all, because Qt sends the object, not the new text; the showing of an
// object in the role of a notification always, as "уведомление" and its
// name, the same text again included. So each window says its news through
// a notification of its own (Announce), and the focus stays where it is.
#pragma once

#include <QAccessible>
#include <QString>

class QLabel;
class QWidget;

namespace grafokhod {

// The widget is known to assistive technology in this role from now on. The
// first call also has every one-line field of the program announce that it
// takes the focus before its caret moves: Qt 6.4 says the caret's move
// first, and Orca 43 then moves its focus to an empty field without a word.
// A
// top-level widget given QAccessible::Window is a window named by its title
// whose children leave out hidden widgets and labels without text; a label
// given QAccessible::StatusBar is a live line (see Say).
void SetAccessibleRole(QWidget* widget, QAccessible::Role role);

// Makes the label the window's live line: a status line whose text is its
// name, so that a screen reader speaks each new text without the keyboard
// focus moving to it.
void MakeLiveLine(QLabel* label);

// Puts the text in the live line and announces it (Announce), also when the
// line already held that very text (the same refusal twice is said twice).
void Say(QLabel* line, const QString& text);

// Has a screen reader speak the text now, wherever the keyboard focus is in
// the window of `widget`: the window's notification takes the text as its
// name and is shown again. Said only while that window is the active one;
// a window in the background stays quiet.
void Announce(QWidget* widget, const QString& text);

// The text the window of `widget` announced last; empty before the first.
QString LastAnnouncement(const QWidget* widget);

// The label's text as it is read: rich text without its markup.
QString SpokenText(const QLabel* label);

}  // namespace grafokhod
