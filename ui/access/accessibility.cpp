#include "ui/access/accessibility.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTextDocumentFragment>
#include <QVariant>
#include <QWidget>

namespace grafokhod {

namespace {

// The widget property that holds the role given by SetAccessibleRole.
constexpr char kRoleProperty[] = "grafokhodAccessibleRole";
// The window's notification (a child widget) and the text it says.
constexpr char kAnnouncerName[] = "Announcement";
constexpr char kAnnouncedProperty[] = "grafokhodAnnounced";

// A child a screen reader has nothing to read in: a hidden widget, a label without text.
bool isSilent(const QWidget* child)
{
    if (child->isHidden())
        return true;
    const auto* label = qobject_cast<const QLabel*>(child);
    return label && label->text().isEmpty() && label->pixmap().isNull();
}

// A top-level widget as a window: its title is its name (QAccessibleWidget's
// rule for windows), its children are those with something to read.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window)
        : QAccessibleWidget(window, QAccessible::Window)
    { }

    int childCount() const override { return static_cast<int>(children().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> shown = children();
        return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown.at(index)) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        return static_cast<int>(children().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    QList<QWidget*> children() const
    {
        QList<QWidget*> shown;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child && !child->isWindow() && !qobject_cast<QMenu*>(child) && !isSilent(child))
                shown << child;
        }
        return shown;
    }
};

// A widget whose name is read from it anew each time: a live line (a status
// line named by the text it shows) or a window's notification (never on
// screen, named by the text it says).
class NamedAccessible : public QAccessibleWidget {
public:
    NamedAccessible(QWidget* widget, QAccessible::Role role, QString (*name)(const QWidget*))
        : QAccessibleWidget(widget, role),
          name_(name)
    { }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? name_(widget()) : QAccessibleWidget::text(t);
    }

private:
    QString (*name_)(const QWidget*);
};

QString lineText(const QWidget* line)
{
    return SpokenText(static_cast<const QLabel*>(line));
}

QString announcedText(const QWidget* announcer)
{
    return announcer->property(kAnnouncedProperty).toString();
}

// Tells of a field's focus before the field's own focus-in moves its caret.
class FocusFirst : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn && QAccessible::isActive())
            if (auto* field = qobject_cast<QLineEdit*>(watched)) {
                QAccessibleEvent focus(field, QAccessible::Focus);
                QAccessible::updateAccessibility(&focus);
            }
        return false;
    }
};

QAccessibleInterface* roleFactory(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    // Asked once, for the most derived class, before Qt's own interfaces.
    if (!widget || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    const QVariant role = widget->property(kRoleProperty);
    if (!role.isValid())
        return nullptr;
    const auto given = static_cast<QAccessible::Role>(role.toInt());
    if (given == QAccessible::Window && widget->isWindow())
        return new WindowAccessible(widget);
    if (qobject_cast<QLabel*>(widget) && given == QAccessible::StatusBar)
        return new NamedAccessible(widget, given, lineText);
    if (given == QAccessible::Notification)
        return new NamedAccessible(widget, given, announcedText);
    return new QAccessibleWidget(widget, given);
}

}  // namespace

void SetAccessibleRole(QWidget* widget, QAccessible::Role role)
{
    static const bool installed = [] {
        QAccessible::installFactory(roleFactory);
        qApp->installEventFilter(new FocusFirst(qApp));
        return true;
    }();
    (void)installed;
    widget->setProperty(kRoleProperty, static_cast<int>(role));
    // An interface made before the role was given is dropped; the next one asked for has the role.
    if (QAccessible::isActive())
        if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(widget))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
}

void MakeLiveLine(QLabel* label)
{
    SetAccessibleRole(label, QAccessible::StatusBar);
}

void Say(QLabel* line, const QString& text)
{
    if (line->text() != text) {
        // QLabel tells of a new name itself.
        line->setText(text);
    } else {
        QAccessibleEvent event(line, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    Announce(line, SpokenText(line));
}

void Announce(QWidget* widget, const QString& text)
{
    QWidget* window = widget->window();
    auto* announcer = window->findChild<QWidget*>(QLatin1String(kAnnouncerName), Qt::FindDirectChildrenOnly);
    if (!announcer) {
        // Hidden for good: out of the tree, and never shown again with the window; only the event below shows it.
        announcer = new QWidget(window);
        announcer->setObjectName(QLatin1String(kAnnouncerName));
        announcer->hide();
        SetAccessibleRole(announcer, QAccessible::Notification);
    }
    announcer->setProperty(kAnnouncedProperty, text);
    if (text.isEmpty() || !window->isActiveWindow())
        return;
    QAccessibleEvent shown(announcer, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

QString LastAnnouncement(const QWidget* widget)
{
    const auto* announcer =
        widget->window()->findChild<QWidget*>(QLatin1String(kAnnouncerName), Qt::FindDirectChildrenOnly);
    return announcer ? announcedText(announcer) : QString();
}

QString SpokenText(const QLabel* label)
{
    const QString text = label->text();
    const bool rich =
        label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    return rich ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

}  // namespace grafokhod
