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

std::string Comment(const TFlatSignature& f)
{
    std::string text = "/* ";
    text.append(f.Name.substr(f.Name.find('_', f.Name.find('_', 3) + 1) + 1)).append(": ");
    text.append(f.Returns == TFlatReturn::Text ? std::string_view("text in Result") : HeaderUnit(f.Result));
    for (int i = 0; i < f.Arity; ++i) {
        const TFlatArgument& a = f.Args[i];
        text.append(i == 0 ? " from " : ", ").append(a.Name);
        if (a.Kind == TFlatArgKind::Double) text.append(" ").append(HeaderUnit(a.Quantity));
    }
    return text.append(" */\n");
}

std::string_view ReturnType(TFlatReturn Returns)
{
    switch (Returns) {
    case TFlatReturn::Boolean:
        return "bool";
    case TFlatReturn::Byte:
        return "uint8_t";
    case TFlatReturn::Text:
        return "void";
    case TFlatReturn::Double:
        break;
    }
    return "double";
}

std::string Prototype(const TFlatSignature& f)
{
    std::string text(ReturnType(f.Returns));
    text.append(" ").append(f.Name).append("_(");
    if (f.Returns == TFlatReturn::Text) text.append("KX_ShortString* Result, ");
    for (int i = 0; i < f.Arity; ++i) text.append(f.Args[i].CType).append(" ").append(f.Args[i].Name).append(", ");
    return text.append("KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);\n");
}

template <class Row>
std::string Block(std::span<const Row> Functions)
{
    std::string text(GeneratedBegin);
    for (const auto& f : Functions) text.append(Comment(f)).append(Prototype(f));
    return text.append(GeneratedEnd);
}

}  // namespace

std::string PrototypeBlock(std::span<const TFlatFunction> Functions) { return Block(Functions); }

std::string PrototypeBlock(std::span<const TFlatSignature> Functions) { return Block(Functions); }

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
