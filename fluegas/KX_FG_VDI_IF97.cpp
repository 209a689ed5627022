/*
 * Adapts the flat IF97 functions, which write their message into a short-string buffer, to callers
 * that use std::string. Each wrapper binds its arguments in a lambda and leaves buffer, length and
 * code handling to Run; numeric results pass through unchanged.
 */
#include "KX_FG_VDI_IF97.h"

#include "KX_ShortString.h"
#include "KX_Utils.h"
#include "KX_WS_IF97_Lib.h"

namespace kx::fg::if97 {

namespace {

// Runs one flat IF97 function with a full-length buffer and hands back its
// message as text.
template <class Call>
double Run(std::string& Message, std::int32_t& Code, Call call)
{
    KX_ShortString buffer;
    // Starts as an empty text, so a callee that writes no message yields an empty Message.
    buffer.Length = 0;
    const double result = call(&buffer, 255, &Code);
    // Replaces any earlier text in Message, and copies because the buffer ends with this call.
    Message.assign(ToStringView(buffer));
    return result;
}

}  // namespace

double Tc(std::string& Message, std::int32_t& Code)
{
    return Run(Message, Code, [](KX_ShortString* m, std::int32_t n, std::int32_t* c) {
        return KX_WS_IF97_Tc_(m, n, c);
    });
}

double PsatT(double T, std::string& Message, std::int32_t& Code)
{
    return Run(Message, Code, [T](KX_ShortString* m, std::int32_t n, std::int32_t* c) {
        return KX_WS_IF97_PsatT_(T, m, n, c);
    });
}

double VTX(double T, double X, std::string& Message, std::int32_t& Code)
{
    return Run(Message, Code, [T, X](KX_ShortString* m, std::int32_t n, std::int32_t* c) {
        return KX_WS_IF97_VTX_(T, X, m, n, c);
    });
}

double HTX(double T, double X, std::string& Message, std::int32_t& Code)
{
    return Run(Message, Code, [T, X](KX_ShortString* m, std::int32_t n, std::int32_t* c) {
        return KX_WS_IF97_HTX_(T, X, m, n, c);
    });
}

}  // namespace kx::fg::if97
