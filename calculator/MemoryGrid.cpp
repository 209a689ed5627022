#include "MemoryGrid.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace kx::calc {

namespace {

constexpr int FocusFrameWidth = 2;

}  // namespace

TMemoryGrid::TMemoryGrid(QWidget* Parent) : QTableWidget(1, 3, Parent)
{
    setObjectName("MemoryGrid");
    setToolTip("Memory; Click Right Mouse Button for Options");
    setHorizontalHeaderLabels({"Index", "Name", "Value"});
    verticalHeader()->hide();
    // Column 2 takes the rest of the width, also while a scroll bar shows.
    horizontalHeader()->setStretchLastSection(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // One stop in the window's Tab order: Tab leaves the grid, the arrow
    // keys move the highlight.
    setTabKeyNavigation(false);
    setEnabled(false);
}

void TMemoryGrid::ShowRows(const QList<QStringList>& Rows)
{
    dataRows_ = static_cast<int>(Rows.size());
    const int rows = std::max(dataRows_, 1);
    if (dataRows_ == 0) {
        selectionModel()->clear();  // the empty row is never highlighted, nor current
    } else if (currentIndex().row() >= rows) {
        // The view would highlight the row its current cell moves to when
        // the cell's row goes; the current cell moves first, unhighlighted.
        selectionModel()->setCurrentIndex(model()->index(rows - 1, currentIndex().column()),
                                          QItemSelectionModel::NoUpdate);
    }
    setRowCount(rows);
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c) SetCellText(r, c, r < dataRows_ ? Rows[r].value(c) : QString());
    setEnabled(dataRows_ > 0);
}

void TMemoryGrid::SetCellText(int Row, int Column, const QString& Text)
{
    if (QTableWidgetItem* cell = item(Row, Column))
        cell->setText(Text);
    else
        setItem(Row, Column, new QTableWidgetItem(Text));
}

int TMemoryGrid::HighlightedRow() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    if (rows.size() != 1) return -1;
    const int row = rows.front().row();
    return row < dataRows_ ? row : -1;
}

// A press below the rows leaves none highlighted; a press on a row, by
// either button, is the view's own: it highlights the row.
void TMemoryGrid::mousePressEvent(QMouseEvent* Event)
{
    if (rowAt(Event->position().toPoint().y()) < 0) clearSelection();
    QTableWidget::mousePressEvent(Event);
}

// The platform asks for the menu on the right button's press (X11) or
// release (Windows), and on X11 also for the Menu key.  A menu opened on a
// release of our own took the pointer only after the button came up: a
// focus-follows-pointer window manager then took the focus from the window,
// and Qt closes the popups of an application that is no longer active.
void TMemoryGrid::contextMenuEvent(QContextMenuEvent* Event)
{
    emit MenuRequested(Event->reason() == QContextMenuEvent::Mouse ? Event->globalPos() : KeyboardMenuPosition());
    Event->accept();
}

void TMemoryGrid::keyPressEvent(QKeyEvent* Event)
{
    const int key = Event->key();
    const Qt::KeyboardModifiers modifiers = Event->modifiers() & ~Qt::KeypadModifier;
    if (key == Qt::Key_Menu || (key == Qt::Key_F10 && modifiers == Qt::ShiftModifier))
        emit MenuRequested(KeyboardMenuPosition());
    else if (key == Qt::Key_Delete && modifiers == Qt::NoModifier)
        emit ClearRequested();
    else if ((key == Qt::Key_Return || key == Qt::Key_Enter) && modifiers == Qt::NoModifier)
        emit RestoreRequested();
    else if (FirstArrow(key, modifiers))
        selectionModel()->setCurrentIndex(currentIndex(),
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    else {
        QTableWidget::keyPressEvent(Event);
        return;
    }
    Event->accept();
}

// With nothing highlighted (after Delete, or a click below the rows) the
// first Up or Down highlights the framed row rather than pass over it.
bool TMemoryGrid::FirstArrow(int Key, Qt::KeyboardModifiers Modifiers) const
{
    return (Key == Qt::Key_Down || Key == Qt::Key_Up) && Modifiers == Qt::NoModifier && HighlightedRow() < 0 &&
           FramedRow() >= 0;
}

int TMemoryGrid::FramedRow() const
{
    const int row = currentIndex().row();
    return hasFocus() && row >= 0 && row < dataRows_ ? row : -1;
}

// The focus shows as a frame of two pixels round the whole current row, in
// the highlight colour, or in the text colour over a highlighted row; the
// style's own mark is a thin line round one cell.
void TMemoryGrid::paintEvent(QPaintEvent* Event)
{
    QTableWidget::paintEvent(Event);
    const int row = FramedRow();
    if (row < 0) return;
    const QRect frame = visualRect(model()->index(row, 0)).united(visualRect(model()->index(row, columnCount() - 1)));
    const bool highlighted = HighlightedRow() == row;
    QPainter painter(viewport());
    painter.setPen(QPen(palette().color(highlighted ? QPalette::Text : QPalette::Highlight), FocusFrameWidth,
                        Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(frame).adjusted(1, 1, -1, -1));
}

void TMemoryGrid::focusInEvent(QFocusEvent* Event)
{
    QTableWidget::focusInEvent(Event);
    viewport()->update();
}

void TMemoryGrid::focusOutEvent(QFocusEvent* Event)
{
    QTableWidget::focusOutEvent(Event);
    viewport()->update();
}

void TMemoryGrid::currentChanged(const QModelIndex& Current, const QModelIndex& Previous)
{
    QTableWidget::currentChanged(Current, Previous);
    viewport()->update();
}

// Below the highlighted row's first cell, scrolled into view; the grid's
// top left without a highlight.
QPoint TMemoryGrid::KeyboardMenuPosition()
{
    const int row = HighlightedRow();
    if (row < 0) return viewport()->mapToGlobal(QPoint(0, 0));
    const QModelIndex cell = model()->index(row, 0);
    scrollTo(cell);
    return viewport()->mapToGlobal(visualRect(cell).bottomLeft());
}

}  // namespace kx::calc
