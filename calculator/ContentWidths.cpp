#include "ContentWidths.h"

#include "NumberFormat.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOption>
#include <QTableWidget>

#include <algorithm>

namespace kx::calc {

namespace {

// QLineEdit keeps this many pixels free on each side of its text.
constexpr int LineEditMargin = 2;

}  // namespace

QString WidestNumberText(const QFontMetrics& Metrics)
{
    QChar widest = '0';
    for (QChar digit = '1'; digit <= '9'; digit = QChar(digit.unicode() + 1))
        if (Metrics.horizontalAdvance(digit) > Metrics.horizontalAdvance(widest)) widest = digit;
    const QString digits(14, widest);
    return QString("-%1%2%3E-%4").arg(widest).arg(QChar(DecimalSeparator())).arg(digits).arg(QString(3, widest));
}

// The style's own push-button size without its minimum width, which would
// make every one-character key as wide as an OK button.
int ButtonWidthFor(const QAbstractButton& Button, const QString& Text)
{
    const QStyle* style = Button.style();
    QStyleOptionButton option;
    option.initFrom(&Button);
    const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &Button);
    const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, &option, &Button);
    return Button.fontMetrics().horizontalAdvance(Text) + margin + 2 * frame;
}

// The text's advance, the caret's pixel and the glyphs' overhang, within the
// edit's margins and frame, as QLineEdit measures its own size.
int EditWidthFor(const QLineEdit& Edit, const QString& Text)
{
    const QFontMetrics metrics = Edit.fontMetrics();
    const int overhang = std::max(0, -metrics.minLeftBearing()) + std::max(0, -metrics.minRightBearing());
    const QMargins text = Edit.textMargins();
    const QMargins contents = Edit.contentsMargins();
    const int width = metrics.horizontalAdvance(Text) + 1 + overhang + 2 * LineEditMargin + text.left() +
                      text.right() + contents.left() + contents.right();
    QStyleOptionFrame option;
    option.initFrom(&Edit);
    option.lineWidth = Edit.hasFrame() ? Edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &Edit) : 0;
    option.state |= QStyle::State_Sunken;
    const QSize size = Edit.style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, Edit.sizeHint().height()), &Edit);
    return std::max(size.width(), width + 2 * option.lineWidth);
}

// A list of the same font and style that fits itself to Texts.
int ComboWidthFor(const QComboBox& List, const QStringList& Texts)
{
    QComboBox probe;
    probe.setFont(List.font());
    probe.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    probe.addItems(Texts);
    return probe.sizeHint().width();
}

// The cell's size as a grid of the same font draws it, and the grid line.
int CellWidthFor(const QTableView& Grid, const QString& Text)
{
    QTableWidget probe(1, 1);
    probe.setFont(Grid.font());
    probe.setItem(0, 0, new QTableWidgetItem(Text));
    return probe.sizeHintForIndex(probe.model()->index(0, 0)).width() + (Grid.showGrid() ? 1 : 0);
}

int NameCellWidth(const QTableView& Grid, int Characters)
{
    const QFontMetrics metrics = Grid.fontMetrics();
    const QString capitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const int letters = static_cast<int>(capitals.size());
    const int text = (Characters * metrics.horizontalAdvance(capitals) + letters - 1) / letters;
    return CellWidthFor(Grid, capitals.left(1)) - metrics.horizontalAdvance(capitals.left(1)) + text;
}

}  // namespace kx::calc
