// The common steps of a property worksheet function of a composition family
// (natural gas, Lee-Kesler gas, flue gas): before the unit checks, the
// ranges of component names and amounts become the family's vector on the
// stack, and the library's composition conversion turns it in place into
// mole per cent summing to 100; the property function then receives the
// vector after its number inputs.  Range converter and conversion take the
// worksheet name with "; " as prefix.
#pragma once

#include "KX_Composition.h"
#include "PropertyWrapper.h"
#include "RangeConversion.h"

namespace kx::addin {

// A family's vector: its range converter and its library's conversion.
template <std::size_t C>
struct CompositionSource {
    void (*FromRanges)(xlOper12*, xlOper12*, std::span<double, C>, std::string_view, std::string&, std::int32_t);
    void (*Convert)(double*, const KX_ShortString*, const KX_ShortString*, KX_ShortString*, std::int32_t,
                    std::int32_t*);
};

// Fills Comp from the ranges and converts it by FractionType; any failure
// is left in Msg.
template <std::size_t C>
void PrepareComposition(const CompositionSource<C>& Source, std::string_view Prefix, xlOper12* Components,
                        xlOper12* Composition, const unsigned char* FractionType, std::array<double, C>& Comp,
                        std::string& Msg)
{
    Source.FromRanges(Components, Composition, Comp, Prefix, Msg, MaxMsgLen);
    if (!Msg.empty()) return;
    KX_ShortString type{}, prefix{}, libMsg{};
    CopyToShortString(&type, ArgView(FractionType), MaxMsgLen);
    CopyToShortString(&prefix, Prefix, MaxMsgLen);
    std::int32_t code = 0;
    Source.Convert(Comp.data(), &type, &prefix, &libMsg, MaxMsgLen, &code);
    Msg.assign(ToStringView(libMsg));
}

template <std::size_t N, std::size_t C, class Import>
xlOper12* CompositionCall(std::string_view Name, const CompositionSource<C>& Source, Import import,
                          xlOper12* Components, xlOper12* Composition, const unsigned char* FractionType,
                          const std::array<double, N>& Values, const std::array<const unsigned char*, N>& Units,
                          const std::array<std::int32_t, N>& Quantities, const unsigned char* ResultUnit,
                          std::int32_t ResultQuantity) noexcept
{
    return NumberResult(Name, [&](std::string& Msg) {
        std::array<double, C> comp{};
        PrepareComposition(Source, std::string(Name) + "; ", Components, Composition, FractionType, comp, Msg);
        if (!Msg.empty()) return 0.0;
        const auto call = [&](const std::array<double, N>& standard, KX_ShortString* m, std::int32_t n,
                              std::int32_t* e) {
            return std::apply([&](auto... v) { return import(v..., comp.data(), m, n, e); }, standard);
        };
        return UnitSteps<N>(Name, call, Values, Units, Quantities, ResultUnit, ResultQuantity, Msg);
    });
}

inline constexpr std::int32_t TemperatureQuantity = 31;
inline constexpr std::int32_t HeatingValueResultQuantity = 4;  // the libraries answer in kJ/kg

using HeatingValueImport = double (*)(double, const KX_ShortString*, const double*, KX_ShortString*, std::int32_t,
                                      std::int32_t*);

// A heating value: the reference temperature goes to the library as
// entered, with its unit text, since the library knows the reference
// temperatures it accepts; the temperature unit and the result unit are
// checked first.
template <std::size_t C>
xlOper12* HeatingValueCall(std::string_view Name, const CompositionSource<C>& Source, HeatingValueImport Import,
                           xlOper12* Components, xlOper12* Composition, const unsigned char* FractionType,
                           double TRef, const unsigned char* TUnit, const unsigned char* HVUnit) noexcept
{
    return NumberResult(Name, [&](std::string& Msg) {
        std::array<double, C> comp{};
        PrepareComposition(Source, std::string(Name) + "; ", Components, Composition, FractionType, comp, Msg);
        if (!Msg.empty()) return 0.0;
        const std::string_view tUnit = ArgView(TUnit), hvUnit = ArgView(HVUnit);
        CheckUnit(tUnit, TemperatureQuantity, Name, Msg, MaxMsgLen);
        CheckUnit(hvUnit, HeatingValueResultQuantity, Name, Msg, MaxMsgLen);
        if (!Msg.empty()) return 0.0;
        KX_ShortString unit{}, libMsg{};
        CopyToShortString(&unit, tUnit, MaxMsgLen);
        std::int32_t code = 0;
        const double value = Import(TRef, &unit, comp.data(), &libMsg, MaxMsgLen, &code);
        Msg.assign(ToStringView(libMsg));
        return Msg.empty() ? ConvertFromStandardUnit(hvUnit, value) : 0.0;
    });
}

using CheckSumImport = std::uint8_t (*)(const double*, double, KX_ShortString*, std::int32_t, std::int32_t*);
using CheckImport = void (*)(KX_ShortString*, const double*, KX_ShortString*, std::int32_t, std::int32_t*);

// The library's sum test on the fractions as entered, for the worksheet
// check whose messages begin with Prefix ("KX_NG_ISO1_CHECK; "): false when
// they miss 100 by more than the tolerance.  A composition that is no gas
// is the check's own finding and is reported under its prefix; the
// tolerance's messages are the sum test's.
template <class SumImport>
bool SumWithinTolerance(SumImport CheckSum, std::string_view Prefix, const double* Comp, double SumTolerance,
                        std::string& Msg)
{
    KX_ShortString libMsg{};
    std::int32_t code = 0;
    const bool within = CheckSum(Comp, SumTolerance, &libMsg, MaxMsgLen, &code);
    Msg.assign(ToStringView(libMsg));
    if (code == kx::ecFractionRange || code == kx::ecSumOfFractionsZero)
        kx::RewriteErrorMessage(Msg, MaxMsgLen, Prefix.substr(0, Prefix.find(';')));
    return within;
}

// The natural-gas check: "SUM" when the fractions as entered miss 100 by
// more than the tolerance, before or in place of the library's verdict on
// the converted composition ("VALID" or the list of what is not).
template <std::size_t C>
xlOper12* GasCheckCall(std::string_view Name, std::string_view Prefix, const CompositionSource<C>& Source,
                       CheckSumImport CheckSum, CheckImport Check, xlOper12* Components, xlOper12* Composition,
                       const unsigned char* FractionType, double SumTolerance) noexcept
{
    std::string text, msg;
    try {
        std::string sumFlag;
        std::array<double, C> comp{};
        Source.FromRanges(Components, Composition, comp, Prefix, msg, MaxMsgLen);
        if (msg.empty() && !SumWithinTolerance(CheckSum, Prefix, comp.data(), SumTolerance, msg)) sumFlag = "SUM";
        if (msg.empty()) PrepareComposition(Source, Prefix, Components, Composition, FractionType, comp, msg);
        if (msg.empty()) {
            KX_ShortString result{}, libMsg{};
            std::int32_t code = 0;
            Check(&result, comp.data(), &libMsg, MaxMsgLen, &code);
            msg.assign(ToStringView(libMsg));
            text.assign(ToStringView(result));
        }
        if (text == "VALID") {
            if (!sumFlag.empty()) text = sumFlag;
        } else if (!sumFlag.empty()) {
            text = sumFlag + "," + text;
        }
    } catch (...) {
        text.clear();
        try {
            msg = std::string(Name) + "; Unknown error.";
        } catch (...) {
            msg.clear();
        }
    }
    SetTextResultOper(text, msg);
    return &ResultOper;
}

}  // namespace kx::addin

// Source is the family's CompositionSource; Q are the quantities of the
// inputs' units and of the result unit.
#define KX_COMP_HEATING_VALUE(Name, Import, Source)                                                         \
    KX_EXPORT xlOper12* Name(xlOper12* Components, xlOper12* Composition, const unsigned char* FractionType, \
                             double TRef, const unsigned char* TUnit, const unsigned char* HVUnit)          \
    {                                                                                                       \
        return ::kx::addin::HeatingValueCall(#Name, Source, Import, Components, Composition, FractionType,  \
                                             TRef, TUnit, HVUnit);                                          \
    }

#define KX_COMP_UNIT_FUNCTION_0(Name, Import, Source, QResult)                                              \
    KX_EXPORT xlOper12* Name(xlOper12* Components, xlOper12* Composition, const unsigned char* FractionType, \
                             const unsigned char* UResult)                                                  \
    {                                                                                                       \
        return ::kx::addin::CompositionCall<0>(#Name, Source, Import, Components, Composition, FractionType, \
                                               {}, {}, {}, UResult, QResult);                               \
    }

#define KX_COMP_VALUE_FUNCTION_0(Name, Import, Source)                                                      \
    KX_EXPORT xlOper12* Name(xlOper12* Components, xlOper12* Composition, const unsigned char* FractionType) \
    {                                                                                                       \
        return ::kx::addin::CompositionCall<0>(#Name, Source, Import, Components, Composition, FractionType, \
                                               {}, {}, {}, nullptr, 0);                                     \
    }

#define KX_COMP_UNIT_FUNCTION_2(Name, Import, Source, Q1, Q2, QResult)                                      \
    KX_EXPORT xlOper12* Name(xlOper12* Components, xlOper12* Composition, const unsigned char* FractionType, \
                             double A1, double A2, const unsigned char* U1, const unsigned char* U2,        \
                             const unsigned char* UResult)                                                  \
    {                                                                                                       \
        return ::kx::addin::CompositionCall<2>(#Name, Source, Import, Components, Composition, FractionType, \
                                               {A1, A2}, {U1, U2}, {Q1, Q2}, UResult, QResult);             \
    }

#define KX_COMP_VALUE_FUNCTION_2(Name, Import, Source, Q1, Q2)                                              \
    KX_EXPORT xlOper12* Name(xlOper12* Components, xlOper12* Composition, const unsigned char* FractionType, \
                             double A1, double A2, const unsigned char* U1, const unsigned char* U2)        \
    {                                                                                                       \
        return ::kx::addin::CompositionCall<2>(#Name, Source, Import, Components, Composition, FractionType, \
                                               {A1, A2}, {U1, U2}, {Q1, Q2}, nullptr, 0);                   \
    }

#define KX_COMP_UNIT_FUNCTION_1(Name, Import, Source, Q1, QResult)                                          \
    KX_EXPORT xlOper12* Name(xlOper12* Components, xlOper12* Composition, const unsigned char* FractionType, \
                             double A1, const unsigned char* U1, const unsigned char* UResult)              \
    {                                                                                                       \
        return ::kx::addin::CompositionCall<1>(#Name, Source, Import, Components, Composition, FractionType, \
                                               {A1}, {U1}, {Q1}, UResult, QResult);                         \
    }

#define KX_COMP_VALUE_FUNCTION_1(Name, Import, Source, Q1)                                                  \
    KX_EXPORT xlOper12* Name(xlOper12* Components, xlOper12* Composition, const unsigned char* FractionType, \
                             double A1, const unsigned char* U1)                                            \
    {                                                                                                       \
        return ::kx::addin::CompositionCall<1>(#Name, Source, Import, Components, Composition, FractionType, \
                                               {A1}, {U1}, {Q1}, nullptr, 0);                               \
    }

#define KX_COMP_UNIT_FUNCTION_3(Name, Import, Source, Q1, Q2, Q3, QResult)                                  \
    KX_EXPORT xlOper12* Name(xlOper12* Components, xlOper12* Composition, const unsigned char* FractionType, \
                             double A1, double A2, double A3, const unsigned char* U1, const unsigned char* U2, \
                             const unsigned char* U3, const unsigned char* UResult)                         \
    {                                                                                                       \
        return ::kx::addin::CompositionCall<3>(#Name, Source, Import, Components, Composition, FractionType, \
                                               {A1, A2, A3}, {U1, U2, U3}, {Q1, Q2, Q3}, UResult, QResult); \
    }

// Two inputs and a reference temperature that has no unit argument of its
// own: it is converted with the temperature unit RefUnit (U2 or UResult).
#define KX_COMP_REF_FUNCTION_2(Name, Import, Source, RefUnit, Q1, Q2, QResult)                              \
    KX_EXPORT xlOper12* Name(xlOper12* Components, xlOper12* Composition, const unsigned char* FractionType, \
                             double A1, double A2, double ARef, const unsigned char* U1,                    \
                             const unsigned char* U2, const unsigned char* UResult)                         \
    {                                                                                                       \
        return ::kx::addin::CompositionCall<3>(#Name, Source, Import, Components, Composition, FractionType, \
                                               {A1, A2, ARef}, {U1, U2, RefUnit},                           \
                                               {Q1, Q2, ::kx::addin::TemperatureQuantity}, UResult, QResult); \
    }
