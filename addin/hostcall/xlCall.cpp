/*
 * Carries host calls from the add-in to MdCallBack12 and converts the texts they use. Excel12
 * packs its list into an array and passes it to Excel12v, which finds the callback on first need
 * and keeps it. LoadCallLibrary supplies the second place to search, so it matters only while no
 * callback has been found.
 */
#include "xlCall.h"

#include "Cp1252.h"
#include "xlConstants.h"

#include <dlfcn.h>

#include <algorithm>
#include <array>

namespace kx::xl {

namespace {

constexpr const char* CallLibraryName = "libxlcall32.so";

// The cached entry; empty at load, filled by the first call that finds it.
MdCallBack12Proc cachedCallBack = nullptr;
void* callLibrary = nullptr;

// The process's own export wins over the call library's, so a real host is preferred when both
// exist.
MdCallBack12Proc FindCallBack() noexcept
{
    if (void* entry = dlsym(RTLD_DEFAULT, "MdCallBack12")) return reinterpret_cast<MdCallBack12Proc>(entry);
    if (callLibrary != nullptr)
        if (void* entry = dlsym(callLibrary, "MdCallBack12")) return reinterpret_cast<MdCallBack12Proc>(entry);
    return nullptr;
}

}  // namespace

void ShortStrToxlOper12Str(std::string_view text, TxlOper12Str& dest) noexcept
{
    // Element 0 holds the count and no terminator is written: 300 characters are stored as count
    // 255, and a short text leaves the later elements as they were.
    const std::size_t n = std::min(text.size(), MaxStrLen);
    dest[0] = static_cast<char16_t>(n);
    for (std::size_t i = 0; i < n; ++i) dest[i + 1] = cp1252::ToUnit(static_cast<unsigned char>(text[i]));
}

std::string xlOper12StrToShortStr(const char16_t* src)
{
    std::string out;
    if (src == nullptr) return out;
    const std::size_t n = std::min<std::size_t>(src[0], MaxStrLen);
    out.reserve(n);
    for (std::size_t i = 1; i <= n; ++i) out.push_back(static_cast<char>(cp1252::FromUnit(src[i])));
    return out;
}

std::int32_t Excel12v(std::int32_t xlfn, xlOper12* operRes, std::int32_t count, xlOper12** opers) noexcept
{
    // Only a found entry is cached, and it is never looked up again, so its library must stay
    // loaded.
    if (cachedCallBack == nullptr) cachedCallBack = FindCallBack();
    if (cachedCallBack == nullptr) return xlretFailed;
    return cachedCallBack(xlfn, count, opers, operRes);
}

std::int32_t Excel12(std::int32_t xlfn, xlOper12* operRes, std::initializer_list<xlOper12*> opers) noexcept
{
    std::array<xlOper12*, MaxHostArguments> list;  // the host reads the first n
    // Operands beyond MaxHostArguments are dropped, keeping the copy inside the array.
    const std::size_t n = std::min<std::size_t>(opers.size(), list.size());
    std::copy_n(opers.begin(), n, list.begin());
    return Excel12v(xlfn, operRes, static_cast<std::int32_t>(n), list.data());
}

void LoadCallLibrary() noexcept
{
    if (callLibrary != nullptr) return;
    // RTLD_NOLOAD takes a handle to a copy already in the process and makes its symbols global;
    // only if there is none is the library loaded.
    callLibrary = dlopen(CallLibraryName, RTLD_NOW | RTLD_GLOBAL | RTLD_NOLOAD);
    if (callLibrary == nullptr) callLibrary = dlopen(CallLibraryName, RTLD_NOW | RTLD_GLOBAL);
}

}  // namespace kx::xl
