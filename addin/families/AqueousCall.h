// The common steps of an aqueous-mixture worksheet function, run from its
// row (AqueousFamilies.h): the row's checks in their order, each only while
// no message is set; the numbers but X converted to standard units; the
// library called with the numbers, then the normalised fraction types;
// the result converted into its unit argument, or passed on as returned.
#pragma once

#include "KX_Export.h"
#include "KX_ShortString.h"
#include "KX_Utils.h"
#include "ResultLayer.h"

#include <array>
#include <cstdint>
#include <string>
#include <tuple>

namespace kx::addin {

struct AqueousCheck {
    int Argument;  // the text argument checked
    int Quantity;  // quantity index, or KX_AQ_MOL / KX_AQ_MASS for a fraction type
};

// Checks past CheckCount stay {0, 0}, which would read as a unit check of text 0, so a loop over
// Checks has to stop at CheckCount.
struct AqueousRow {
    std::string_view Name;
    bool HasX;   // the last number is the composition, passed unconverted
    int Result;  // text argument of the result's unit, -1: as returned
    std::array<AqueousCheck, 4> Checks;
    std::size_t CheckCount;
};

template <class... Checks>
constexpr AqueousRow MakeAqueousRow(std::string_view Name, bool HasX, int Result, Checks... checks)
{
    // The pack size fills CheckCount, so the count cannot disagree with the list; a fifth check
    // does not compile.
    return AqueousRow{Name, HasX, Result, {checks...}, sizeof...(Checks)};
}

// The literal must stay equal to KX_AQ_MOL of AqueousFamilies.h, which this header does not
// include; every other value gives mass%.
inline std::string_view FractionDefault(int Quantity) { return Quantity == -1 ? "mol%" : "mass%"; }

// NF, NB and ND count the library's fraction types, the numbers and the texts. Text i holds the
// unit of number i, so ND must cover every number that has a unit. Values is a copy, which lets
// the body convert it in place.
template <std::size_t NF, std::size_t NB, std::size_t ND, class Import>
xlOper12* AqueousCall(const AqueousRow& Row, Import import, std::array<double, NB> Values,
                      const std::array<const unsigned char*, ND>& Texts) noexcept
{
    std::array<std::string, ND> texts;
    // The copies are made ahead of NumberResult's own try, so an exception has to be stopped here:
    // leaving a noexcept function would end the process.
    try {
        for (std::size_t i = 0; i < ND; ++i) texts[i] = ArgText(Texts[i]);
    } catch (...) {
    }
    return NumberResult(Row.Name, [&](std::string& Msg) {
        std::int32_t code = 0;
        std::array<bool, ND> isFraction{};
        for (std::size_t c = 0; c < Row.CheckCount; ++c) {
            const AqueousCheck check = Row.Checks[c];
            if (check.Quantity >= 0) {
                CheckUnit(texts[check.Argument], check.Quantity, Row.Name, Msg, MaxMsgLen);
            } else {
                isFraction[check.Argument] = true;
                // CheckUnit tests Msg itself; here the caller does, so the first failed check
                // keeps its message. On success the normalised type is written back into texts,
                // the form the library gets.
                if (Msg.empty())
                    CheckFractionType(FractionDefault(check.Quantity), texts[check.Argument], 255, Row.Name, Msg,
                                      MaxMsgLen, code);
            }
        }
        if (!Msg.empty()) return 0.0;
        // With T and X given, NB is 2 and HasX leaves withUnit at 1: T is converted by texts[0]
        // and X stays as entered. A refused value throws, and NumberResult turns it into the
        // message.
        const std::size_t withUnit = NB - (Row.HasX ? 1 : 0);
        for (std::size_t i = 0; i < withUnit; ++i) Values[i] = ConvertToStandardUnit(texts[i], Values[i]);
        std::array<KX_ShortString, NF> fractions{};
        std::size_t f = 0;
        // Walks the texts in argument order, whatever order the checks ran in. For P, T, X with
        // two fraction types, texts 2 and 3 become fractions 0 and 1; the test against NF keeps
        // the writes inside the array.
        for (std::size_t i = 0; i < ND && f < NF; ++i)
            if (isFraction[i]) CopyToShortString(&fractions[f++], texts[i], 255);
        KX_ShortString libMsg{};
        code = 0;
        // The two index packs spread the arrays into plain arguments: NB 2 and NF 1 give
        // import(Values[0], Values[1], &fractions[0], &libMsg, 255, &code).
        const double value = [&]<std::size_t... I, std::size_t... J>(std::index_sequence<I...>,
                                                                      std::index_sequence<J...>) {
            return import(Values[I]..., &fractions[J]..., &libMsg, static_cast<std::int32_t>(MaxMsgLen), &code);
        }(std::make_index_sequence<NB>{}, std::make_index_sequence<NF>{});
        // The library's message alone decides between failure and success; code is not read after
        // the call.
        Msg.assign(ToStringView(libMsg));
        if (!Msg.empty()) return 0.0;
        return Row.Result < 0 ? value : ConvertFromStandardUnit(texts[Row.Result], value);
    });
}

}  // namespace kx::addin

// The exported worksheet functions by type letters: numbers, then texts.
#define KX_AQ_EXPORT_QBDD(Name, NF, Row, Import)                                                        \
    KX_EXPORT xlOper12* Name(double A1, const unsigned char* U1, const unsigned char* U2)               \
    {                                                                                                   \
        return ::kx::addin::AqueousCall<NF, 1, 2>(Row, Import, {A1}, {U1, U2});                         \
    }
// The counts are written out because a braced list such as {A1, A2} gives the compiler nothing to
// deduce NB or ND from.
#define KX_AQ_EXPORT_QBBDD(Name, NF, Row, Import)                                                       \
    KX_EXPORT xlOper12* Name(double A1, double A2, const unsigned char* U1, const unsigned char* U2)    \
    {                                                                                                   \
        return ::kx::addin::AqueousCall<NF, 2, 2>(Row, Import, {A1, A2}, {U1, U2});                     \
    }
#define KX_AQ_EXPORT_QBBDDD(Name, NF, Row, Import)                                                      \
    KX_EXPORT xlOper12* Name(double A1, double A2, const unsigned char* U1, const unsigned char* U2,   \
                             const unsigned char* U3)                                                   \
    {                                                                                                   \
        return ::kx::addin::AqueousCall<NF, 2, 3>(Row, Import, {A1, A2}, {U1, U2, U3});                 \
    }
#define KX_AQ_EXPORT_QBBBDDD(Name, NF, Row, Import)                                                     \
    KX_EXPORT xlOper12* Name(double A1, double A2, double A3, const unsigned char* U1,                  \
                             const unsigned char* U2, const unsigned char* U3)                          \
    {                                                                                                   \
        return ::kx::addin::AqueousCall<NF, 3, 3>(Row, Import, {A1, A2, A3}, {U1, U2, U3});             \
    }
#define KX_AQ_EXPORT_QBBBDDDD(Name, NF, Row, Import)                                                    \
    KX_EXPORT xlOper12* Name(double A1, double A2, double A3, const unsigned char* U1,                  \
                             const unsigned char* U2, const unsigned char* U3, const unsigned char* U4) \
    {                                                                                                   \
        return ::kx::addin::AqueousCall<NF, 3, 4>(Row, Import, {A1, A2, A3}, {U1, U2, U3, U4});         \
    }
// The number of fraction types a library function takes.
#define KX_AQ_NF_N1F0 0
#define KX_AQ_NF_N1F1 1
#define KX_AQ_NF_N1F2 2
#define KX_AQ_NF_N2F1 1
#define KX_AQ_NF_N2F2 2
#define KX_AQ_NF_N3F1 1
#define KX_AQ_NF_N3F2 2
