// An add-in with all six entry points that imports a function no library
// provides.
#include <cstdint>

extern "C" std::int32_t KX_Not_Provided_(std::int32_t);

#define ENTRY(name) \
    extern "C" __attribute__((visibility("default"))) std::int32_t name() { return KX_Not_Provided_(1); }
ENTRY(xlAutoOpen)
ENTRY(xlAutoClose)
ENTRY(xlAutoAdd)
ENTRY(xlAutoRemove)
ENTRY(xlAddInManagerInfo12)
ENTRY(xlAutoFree12)
