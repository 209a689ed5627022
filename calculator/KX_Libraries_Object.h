// The function registry: 16 libraries (IAPWS-IF97 water and steam and the
// fifteen Helmholtz fluids) with 582 functions.  Library positions count
// from 0; a position outside the list is answered with -1, the empty text,
// 0 or a null address, and CreateFunctionListByIndex leaves the list as it was.
#pragma once

#include "KX_Library_Object.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kx::calc {

// A flat property function a library carries, by its short name ("HPT").
struct TBinding {
    std::string_view ShortName;
    TFunctionPtr Function;
};

class TKXLibraries {
public:
    // The whole registry, each function bound to the function of the same
    // short name in the bindings of its library (null when there is none).
    TKXLibraries();

    std::int32_t Count() const noexcept { return static_cast<std::int32_t>(libraries_.size()); }
    const TKXLibrary& Items(std::int32_t Index) const { return libraries_.at(static_cast<std::size_t>(Index)); }

    void CreateLibraryList(std::vector<std::string>& List) const;
    void CreateFunctionListByIndex(std::int32_t Index, std::vector<std::string>& List) const;

    std::int32_t GetNoOfArguments(std::int32_t LibraryIndex, std::int32_t FunctionIndex) const;
    std::string GetArgumentName(std::int32_t LibraryIndex, std::int32_t FunctionIndex,
                                std::int32_t ArgumentNo) const;
    std::string GetResultName(std::int32_t LibraryIndex, std::int32_t FunctionIndex) const;
    std::int32_t GetArgumentUnitIndex(std::int32_t LibraryIndex, std::int32_t FunctionIndex,
                                      std::int32_t ArgumentNo) const;
    std::int32_t GetResultUnitIndex(std::int32_t LibraryIndex, std::int32_t FunctionIndex) const;
    TFunctionPtr GetFunctionPtr(std::int32_t LibraryIndex, std::int32_t FunctionIndex) const;

private:
    const TKXLibrary* Library(std::int32_t Index) const;

    std::vector<TKXLibrary> libraries_;
};

// The functions a library ("KX_NH3_FE") carries in this program; empty for a
// library that is not linked in.
std::span<const TBinding> LibraryBindings(std::string_view Library);

// The program's registry, built on first use and read-only afterwards.
const TKXLibraries& Libraries();

}  // namespace kx::calc
