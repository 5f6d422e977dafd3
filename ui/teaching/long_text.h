// A wrapped plain-text label for lists that may run to a hundred thousand
// items (every edge an answer left out, an Euler cycle of a large file).
#pragma once

#include <QLabel>
#include <QTextLayout>

#include <memory>

namespace grafokhod {

// A text longer than kLongText characters is laid out once for each width
// and drawn only where it shows, and cannot be selected: QLabel lays a text
// out anew at every size it is asked for and at every paint, seconds for
// such a list. A shorter text is an ordinary selectable label.
class LongTextLabel : public QLabel {
public:
    static constexpr int kLongText = 10000;

    explicit LongTextLabel(const QString& name);
    void SetPlainText(const QString& text);

    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool isLong() const { return text().size() > kLongText; }
    // The text laid out in lines `width` pixels wide.
    struct Laid {
        std::unique_ptr<QTextLayout> layout;
        int width = -1;
        int height = 0;
    };
    const Laid& layoutFor(int width) const;

    // The last two widths asked for (the scroll area's and its viewport's,
    // which the scroll bar narrows), the one used last first.
    mutable Laid laid_[2];
};

}  // namespace grafokhod
