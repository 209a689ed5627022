// The registration data of one worksheet function as a family writes it:
// a constexpr table of these records per family, expanded into the
// registration list when the add-in opens.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace kx::addin {

// At most this many arguments, and so help lines, per worksheet function.
inline constexpr std::size_t MaxArguments = 20;

// One argument help line: single-byte text of the add-in's code page, or a
// wide text where a line needs a character that the code page lacks
// (written u"...").
struct HelpLine {
    std::string_view Narrow;
    std::u16string_view Wide;
    bool IsWide = false;

    constexpr HelpLine() = default;
    constexpr HelpLine(const char* Text) : Narrow(Text) {}
    constexpr HelpLine(const char16_t* Text) : Wide(Text), IsWide(true) {}
};

struct ArgumentHelpLines {
    std::array<HelpLine, MaxArguments> Lines{};
    std::size_t Count = 0;

    constexpr std::span<const HelpLine> View() const { return {Lines.data(), Count}; }
};

// Help("is the Value.", "is the Original Unit. ", ...), or wide lines
// Help(u"is the hydrocarbon Group.", ...).
template <class... Texts>
constexpr ArgumentHelpLines Help(Texts... texts)
{
    static_assert(sizeof...(Texts) <= MaxArguments, "at most 20 arguments");
    return ArgumentHelpLines{{HelpLine(texts)...}, sizeof...(Texts)};
}

struct FunctionRecord {
    std::string_view Procedure;     // exported name
    std::string_view TypeText;      // result letter, argument letters, "!" when volatile
    std::string_view ArgumentText;  // argument names, comma-separated
    int Context;                    // help context number
    std::string_view FunctionHelp;
    ArgumentHelpLines ArgumentHelp;
    std::string_view FunctionText = {};  // sheet name, when it differs from Procedure

    constexpr std::string_view SheetName() const { return FunctionText.empty() ? Procedure : FunctionText; }
};

// One family: its fill method's name, its function-wizard category and its
// records in registration order.
struct FamilyTable {
    std::string_view FillMethod;
    std::string_view Category;
    std::span<const FunctionRecord> Records;
};

// The families in the order the function list fills them.
std::span<const FamilyTable> Families();

// The record tables of the families built so far.
std::span<const FunctionRecord> GeneralRecords();
std::span<const FunctionRecord> MathRecords();
std::span<const FunctionRecord> EconomicsRecords();
std::span<const FunctionRecord> WsIf97Records();
std::span<const FunctionRecord> WsIa95Records();
std::span<const FunctionRecord> SwEosRecords();
std::span<const FunctionRecord> SwIa08Records();
std::span<const FunctionRecord> SwMitRecords();
std::span<const FunctionRecord> NgIso1Records();
std::span<const FunctionRecord> NgIso2Records();
std::span<const FunctionRecord> GasLkRecords();
std::span<const FunctionRecord> GasSpRecords();
std::span<const FunctionRecord> FgVdiRecords();
std::span<const FunctionRecord> FgPtcRecords();
std::span<const FunctionRecord> SolNrelRecords();
std::span<const FunctionRecord> ProcRecords();
std::span<const FunctionRecord> Vp1WeRecords();
std::span<const FunctionRecord> FlowRecords();

}  // namespace kx::addin
