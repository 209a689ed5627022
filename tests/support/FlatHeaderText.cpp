#include "FlatHeaderText.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kx::test {

namespace {

std::string Comment(const TFlatFunction& f)
{
    std::string text = "/* ";
    text.append(f.Name.substr(f.Name.rfind('_') + 1)).append(": ");
    text.append(HeaderUnit(f.Result));
    for (int i = 0; i < f.Arity; ++i) {
        text.append(i == 0 ? " from " : ", ");
        text.append(f.Inputs[i].Name).append(" ").append(HeaderUnit(f.Inputs[i].Quantity));
    }
    if (!f.Available) text.append("; not available: always code 1");
    return text.append(" */\n");
}

std::string Prototype(const TFlatFunction& f)
{
    std::string text = "double ";
    text.append(f.Name).append("_(");
    for (int i = 0; i < f.Arity; ++i) text.append("double ").append(f.Inputs[i].Name).append(", ");
    return text.append("KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);\n");
}

}  // namespace

std::string PrototypeBlock(std::span<const TFlatFunction> Functions)
{
    std::string text(GeneratedBegin);
    for (const auto& f : Functions) text.append(Comment(f)).append(Prototype(f));
    return text.append(GeneratedEnd);
}

std::string GeneratedPart(const std::string& HeaderPath)
{
    std::ifstream in(HeaderPath, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + HeaderPath);
    std::ostringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    const auto begin = text.find(GeneratedBegin);
    const auto end = text.find(GeneratedEnd);
    if (begin == std::string::npos || end == std::string::npos || end < begin) return {};
    return text.substr(begin, end + GeneratedEnd.size() - begin);
}

}  // namespace kx::test
