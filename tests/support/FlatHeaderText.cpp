/*
 * Generates the parts of the C headers that follow from the function lists, and cuts the same
 * parts out of an existing header. Block writes a comment and a prototype for each row between two
 * marks, and ComponentBlock writes an enum in the same way. GeneratedPart returns its piece with
 * the marks included, so that a test can compare it with freshly generated text by plain equality
 * and the header tool can replace it whole.
 */
#include "FlatHeaderText.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kx::test {

namespace {

// A unit as the comments write it: a dimensionless "-" in parentheses, so
// that it does not read as a dash.
std::string UnitText(TQuantity Quantity)
{
    const std::string_view unit = HeaderUnit(Quantity);
    return unit == "-" ? std::string("(-)") : std::string(unit);
}

// "speed of sound m/s"
std::string ResultText(TQuantity Quantity)
{
    // A quantity without a name gives the unit alone, with no leading space.
    std::string text(HeaderName(Quantity));
    if (!text.empty()) text.append(" ");
    return text.append(UnitText(Quantity));
}

// By TFlatReturn: the C type of the result and, for all but a Double (whose
// quantity says it), what the result is.
struct TReturnText {
    std::string_view CType;
    std::string_view Result;
};
// Indexed by the numeric value of TFlatReturn, so the rows must keep the enum's order and a new
// return kind needs a row here.
constexpr TReturnText ReturnTexts[] = {{"double", ""},
                                       {"bool", "true or false"},
                                       {"uint8_t", "true (non-zero) or false (0) in one byte"},
                                       {"void", "text in Result"}};

const TReturnText& ReturnText(TFlatReturn Returns) { return ReturnTexts[static_cast<std::size_t>(Returns)]; }

std::string Comment(const TFlatFunction& f)
{
    std::string text = "/* ";
    // Keeps what follows the last underscore: "KX_WS_IF97_HPT" becomes "HPT". Without an
    // underscore, npos + 1 wraps to 0 and the whole name stays.
    text.append(f.Name.substr(f.Name.rfind('_') + 1)).append(": ").append(ResultText(f.Result));
    for (int i = 0; i < f.Arity; ++i) {
        text.append(i == 0 ? " from " : ", ");
        text.append(f.Inputs[i].Name).append(" ").append(UnitText(f.Inputs[i].Quantity));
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
    text.append(f.Function).append(": ");
    if (f.Returns == TFlatReturn::Double) text.append(ResultText(f.Result));
    else text.append(ReturnText(f.Returns).Result);
    for (int i = 0; i < f.Arity; ++i) {
        const TFlatArgument& a = f.Args[i];
        text.append(i == 0 ? " from " : ", ").append(a.Name);
        // Other kinds of argument carry no unit and are listed by name only.
        if (a.Kind == TFlatArgKind::Double) text.append(" ").append(UnitText(a.Quantity));
    }
    return text.append(" */\n");
}

std::string Prototype(const TFlatSignature& f)
{
    std::string text(ReturnText(f.Returns).CType);
    text.append(" ").append(f.Name).append("_(");
    // A text result has the C type void and comes back through this extra first parameter.
    if (f.Returns == TFlatReturn::Text) text.append("KX_ShortString* Result, ");
    for (int i = 0; i < f.Arity; ++i) text.append(f.Args[i].CType).append(" ").append(f.Args[i].Name).append(", ");
    return text.append("KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);\n");
}

// Overloads of Comment and Prototype are chosen by the row type, so both kinds of list share one
// layout.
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

std::string ComponentBlock(std::string_view Prefix, std::span<const std::string_view> Names)
{
    // A component's value is its index in Names: "A" and "B" with the prefix "P_" give P_A = 0,
    // P_B = 1 and P_COMP_COUNT = 2. Reordering Names therefore changes the constants.
    std::string text(ComponentsBegin);
    text.append("enum {\n");
    for (std::size_t i = 0; i < Names.size(); ++i)
        text.append("    ").append(Prefix).append(Names[i]).append(" = ").append(std::to_string(i)).append(",\n");
    text.append("    ").append(Prefix).append("COMP_COUNT = ").append(std::to_string(Names.size())).append("\n};\n");
    return text.append(GeneratedEnd);
}

std::string GeneratedPart(const std::string& HeaderPath, std::string_view Begin)
{
    // Binary mode keeps the line ends as they are, since the result is compared byte for byte.
    std::ifstream in(HeaderPath, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + HeaderPath);
    std::ostringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    const auto begin = text.find(Begin);
    if (begin == std::string::npos) return {};
    // Searched from the opening mark on, because both kinds of block close with the same mark and
    // an earlier block's end would otherwise be found.
    const auto end = text.find(GeneratedEnd, begin);
    if (end == std::string::npos) return {};
    return text.substr(begin, end + GeneratedEnd.size() - begin);
}

}  // namespace kx::test
