#include "ui/access/accessibility.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QMenu>
#include <QTextDocumentFragment>
#include <QVariant>
#include <QWidget>

namespace grafokhod {

namespace {

// The widget property that holds the role given by SetAccessibleRole.
constexpr char kRoleProperty[] = "grafokhodAccessibleRole";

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

// A live line: a status line whose name is the text it shows.
class LiveLineAccessible : public QAccessibleWidget {
public:
    explicit LiveLineAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StatusBar)
    { }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return SpokenText(static_cast<const QLabel*>(widget()));
        return QAccessibleWidget::text(t);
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
    if (auto* label = qobject_cast<QLabel*>(widget); label && given == QAccessible::StatusBar)
        return new LiveLineAccessible(label);
    return new QAccessibleWidget(widget, given);
}

}  // namespace

void SetAccessibleRole(QWidget* widget, QAccessible::Role role)
{
    static const bool installed = [] {
        QAccessible::installFactory(roleFactory);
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
        // QLabel announces a new text itself.
        line->setText(text);
        return;
    }
    QAccessibleEvent event(line, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

QString SpokenText(const QLabel* label)
{
    const QString text = label->text();
    const bool rich =
        label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    return rich ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

}  // namespace grafokhod
