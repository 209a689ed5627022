#include "TypedText.h"

namespace kx::calc {

std::string SingleByte(const QString& Text) { return Text.toLatin1().toStdString(); }

// Trimmed before the conversion: a space outside Latin-1 (U+2009, U+202F)
// would become a "?" there.
std::string TypedNumber(const QString& Text) { return SingleByte(Text.trimmed()); }

}  // namespace kx::calc
