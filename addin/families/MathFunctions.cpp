// The Math family: the ranges become a 1-D table or a coefficient list that
// the math library reads in place.
#include "FunctionRecord.h"
#include "KX_Export.h"
#include "KX_MATH_400.h"
#include "KX_Utils.h"
#include "RangeConversion.h"
#include "ResultLayer.h"

namespace kx::addin {

namespace {

// In QBBQQDAD! the first Q is the result, BB are X and X_Ref, QQ the two ranges, D the
// interpolation type, A the extrapolation flag and the last D the reference type. The order must
// match the parameters of the exported function.
constexpr FunctionRecord Records[] = {
    {"KX_1D_Interpol", "QBBQQDAD!", "X,X_Ref,X-Array or XYTable,Y-Array or empty,Int_Type,Extrapol,Ref_Type", 10401,
     "This procedure performs a 1D interpolation.",
     Help("is the X value.", "is the reference X value (not used by default).",
          "is the X-array or interpolation table.", "is the Y-array or empty.",
          "is the interpolation type (linear by default).", "states if extropolation is allowed (not by default).",
          "is the type of reference (NONE by default).")},
    {"KX_1D_Pol", "QBBQD!", "X,X_Ref,Polynomial array,Ref_Type", 10402,
     "This procedure performs a 1D polynomial calculation.",
     Help("is the X value.", "is the reference X value (not used by default).", "is the array of coefficients.",
          "is the type of reference (NONE by default).")},
};

// Re-packs a counted string from Excel as the library's own string type. The struct is zeroed
// first, so bytes beyond the copied text are defined.
KX_ShortString ShortString(const unsigned char* Counted)
{
    KX_ShortString s{};
    CopyToShortString(&s, ArgText(Counted), 255);
    return s;
}

// The library's answer: its number, or its message.
double FromLibrary(const KX_ShortString& LibMsg, double Value, std::string& Msg)
{
    // Replaces whatever Msg held, so an empty library message means success. Value is passed on
    // even beside a message; the caller then has to go by Msg.
    Msg.assign(ToStringView(LibMsg));
    return Value;
}

// The y range, or else the x range as a table of pairs, into Table.
void ReadInterpolationTable(xlOper12* XRange, xlOper12* YRange, TD1Table& Table, std::string_view Name,
                            std::string& Msg)
{
    TD1Array x, y;
    ConvertExcelRangeTo_1DArray(YRange, y, Name, Msg, MaxMsgLen);
    if (!Msg.empty()) {
        // A y range that cannot be read is not an error but the sign to read x as a table of
        // pairs. Its message must go, or the caller would take it for a failure even when the
        // table is read correctly.
        Msg.clear();
        return ConvertExcelRangeTo_1DTable(XRange, Table, Name, Msg, MaxMsgLen);
    }
    ConvertExcelRangeTo_1DArray(XRange, x, Name, Msg, MaxMsgLen);
    if (!Msg.empty()) return;
    // Points are paired by position, so five x values with four y values are refused before
    // anything is added to Table.
    if (x.Count() != y.Count()) return SetMessage(Msg, Name, "Unequal sized x and y arrays.");
    // Pairs go in as they stand in the ranges; no sorting is done here.
    for (std::int32_t i = 0; i < x.Count(); ++i) Table.AddxyDataPair(x.GetValue(i), y.GetValue(i));
}

}  // namespace

std::span<const FunctionRecord> MathRecords() { return Records; }

}  // namespace kx::addin

using namespace kx::addin;

KX_EXPORT xlOper12* KX_1D_Interpol(double X, double X_Ref, xlOper12* XRange, xlOper12* YRange,
                                   const unsigned char* Int_Type, std::int32_t Extrapol,
                                   const unsigned char* Ref_Type)
{
    constexpr std::string_view Name = "KX_1D_Interpol";
    const KX_ShortString intType = ShortString(Int_Type);
    const KX_ShortString refType = ShortString(Ref_Type);
    return NumberResult(Name, [&](std::string& Msg) {
        kx::TD1Table table;
        ReadInterpolationTable(XRange, YRange, table, Name, Msg);
        if (!Msg.empty()) return 0.0;
        // The library expects the address of a pointer to the table, so a named pointer is needed.
        // The table is local to the lambda and is gone after it returns, so the library may use it
        // just during the call.
        kx::TD1Table* ref = &table;
        KX_ShortString libMsg{};
        // The mask passes the low byte of the flag: 1 stays 1, -1 becomes 255 and 256 becomes 0.
        const double v = KX_1D_Interpol_(X, X_Ref, &ref, &intType, Extrapol & 0xFF, &refType, &libMsg, 255, 0);
        return FromLibrary(libMsg, v, Msg);
    });
}

KX_EXPORT xlOper12* KX_1D_Pol(double X, double X_Ref, xlOper12* Coefficients, const unsigned char* Ref_Type)
{
    constexpr std::string_view Name = "KX_1D_Pol";
    const KX_ShortString refType = ShortString(Ref_Type);
    return NumberResult(Name, [&](std::string& Msg) {
        kx::TD1Array coefficients;
        ConvertExcelRangeTo_1DArray(Coefficients, coefficients, Name, Msg, MaxMsgLen);
        // An unreadable coefficient range ends here, so the library is not called with a partly
        // filled array.
        if (!Msg.empty()) return 0.0;
        // As with the interpolation table, the array is lent by pointer for the length of the
        // call.
        kx::TD1Array* ref = &coefficients;
        KX_ShortString libMsg{};
        const double v = KX_1D_Pol_(X, X_Ref, &ref, &refType, &libMsg, 255, 0);
        return FromLibrary(libMsg, v, Msg);
    });
}
