// The value memory's grid: a header row and one row per stored value (its
// position from 1, its name and its value).  The user highlights a row by
// mouse or by the arrow keys; the grid asks the window for its menu and for
// the row actions, and keeps the highlight on its value when it is shown
// again.  While the grid has the keyboard focus its current row is framed,
// and the arrow keys start from that row.
#pragma once

#include <QList>
#include <QStringList>
#include <QTableWidget>

namespace kx::calc {

class TMemoryGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit TMemoryGrid(QWidget* Parent);

    // Shows Rows, a header-less table of three texts each.  Without rows the
    // grid holds one empty row and is disabled.  Cells are rewritten in
    // place, so the highlight and the current cell stay where they are: a
    // stored value keeps its row, as the memory only grows at its end, and
    // the callers that take a value out drop the highlight first.
    void ShowRows(const QList<QStringList>& Rows);
    // The highlighted data row, from 0; -1 when none.
    int HighlightedRow() const;

signals:
    // The menu, at a point on the screen: at the pointer for the right
    // button, at the highlighted row for the Menu key and Shift+F10.
    void MenuRequested(const QPoint& GlobalPosition);
    void RestoreRequested();  // Return or Enter
    void ClearRequested();    // Delete

protected:
    void mousePressEvent(QMouseEvent* Event) override;
    void contextMenuEvent(QContextMenuEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void currentChanged(const QModelIndex& Current, const QModelIndex& Previous) override;

private:
    QPoint KeyboardMenuPosition();
    int FramedRow() const;  // the current data row while the grid has the focus; -1 otherwise
    bool FirstArrow(int Key, Qt::KeyboardModifiers Modifiers) const;
    void SetCellText(int Row, int Column, const QString& Text);

    int dataRows_ = 0;
};

}  // namespace kx::calc
