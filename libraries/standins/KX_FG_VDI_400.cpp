/*
 * Converts a flue-gas composition to mole per cent on a private copy, so the caller's array is
 * written only once the whole conversion has succeeded. An empty message from Convert means
 * success; any other text gets the caller's prefix. Exceptions thrown during the conversion become
 * a code and a message, and the property exports are expanded from the header's list.
 */
#include "KX_FG_VDI_400.h"

#include "KX_Composition.h"
#include "KX_Export.h"
#include "KX_FG_PTC_Properties.h"
#include "KX_Utils.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace {

// Error codes as the natural-gas conversion sets them.
constexpr std::int32_t ecUnknown = 1, ecFractionType = 17;

// Only outer spaces are dropped: " Mass% " becomes MASS%, while "mol %" keeps its inner space and
// is refused by Convert.
std::string Normalized(std::string_view Text)
{
    // The cast to unsigned char below keeps toupper defined for characters above 127.
    std::string s(Text.empty() ? std::string_view("mol%") : Text);
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Mole per cent from amounts by moles, volume (ideal gas) or mass.
std::string Convert(std::array<double, KX_FG_VDI_COMP_COUNT>& Comp, std::string_view FractionType,
                    std::int32_t& Code)
{
    const std::string type = Normalized(FractionType);
    if (type != "MOL%" && type != "MASS%" && type != "VOL%") {
        Code = ecFractionType;
        return type + " is not a valid fraction type.";
    }
    std::string fault;
    double sum = 0.0;
    Code = kx::CompositionFault(Comp, kx::FG_VDI_Comp_Names, true, fault, sum);
    if (Code != 0) return fault;
    std::array<double, KX_FG_VDI_COMP_COUNT> moles = Comp;
    // Tiny amounts would lose their digits, or vanish, divided by a molar mass.
    kx::BringNextTo1(moles, sum);
    // Mass divided by molar mass gives amounts proportional to moles.
    if (type == "MASS%")
        for (std::size_t i = 0; i < moles.size(); ++i) moles[i] /= kx::fg::ComponentMolarMass[i];
    // Dividing by the new total cancels any common scale left by the steps above: amounts 1 and 3
    // total 4 and become 25 and 75.
    double total = 0.0;
    for (double m : moles) total += m;
    for (std::size_t i = 0; i < moles.size(); ++i) Comp[i] = moles[i] * 100.0 / total;
    return {};
}

}  // namespace

KX_EXPORT void KX_FG_VDI_Convert_Comp_(double* Comp, const KX_ShortString* FractionType, const KX_ShortString* Prefix,
                                       KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode)
{
    std::int32_t code = ecUnknown;
    std::string msg;
    try {
        std::array<double, KX_FG_VDI_COMP_COUNT> comp{};
        std::copy(Comp, Comp + comp.size(), comp.begin());
        msg = Convert(comp, kx::ToStringView(*FractionType), code);
        if (msg.empty()) std::copy(comp.begin(), comp.end(), Comp);
        else msg.insert(0, kx::ToStringView(*Prefix));
    } catch (...) {
        code = ecUnknown;
        msg = std::string(kx::ToStringView(*Prefix)) + "Unknown error during fraction conversion.";
    }
    kx::CopyToShortString(ErrorMsg, msg, MaxLen);
    *ErrorCode = code;
}

KX_FG_VDI_400_PROPERTIES(KX_STANDIN_DEFINE)
