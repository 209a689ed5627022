// The widths the calculator's widgets need to show their texts whole, taken
// from each widget's own font and style, so that the window's layout follows
// its content on any font and platform.
#pragma once

#include <QString>
#include <QStringList>

class QAbstractButton;
class QComboBox;
class QFontMetrics;
class QLineEdit;
class QTableView;

namespace kx::calc {

// The widest text of a number in the display's format: a sign, 15
// significant digits of the widest digit with the decimal separator, and a
// negative three-digit exponent ("-8.88888888888888E-888").
QString WidestNumberText(const QFontMetrics& Metrics);

// A push button with Text as its caption, frame and margins included.
int ButtonWidthFor(const QAbstractButton& Button, const QString& Text);
// An edit box that shows Text from its first character to its last.
int EditWidthFor(const QLineEdit& Edit, const QString& Text);
// A drop-down list that shows any of Texts whole when it is chosen.
int ComboWidthFor(const QComboBox& List, const QStringList& Texts);
// A grid column whose cells show Text whole.
int CellWidthFor(const QTableView& Grid, const QString& Text);
// A grid column for names of Characters characters as wide as the font's
// capitals are on average: names in capitals, or in mixed case with spaces
// and digits, show whole; only names crowded with the widest capitals (W, M)
// may be cut.
int NameCellWidth(const QTableView& Grid, int Characters);

}  // namespace kx::calc
