// The global fluid objects: one per fluid class, created from a list of
// fluids in the list's order and freed in the reverse order.  Between the
// two they are only read.
#pragma once

#include "HelmholzFluidObject.h"

#include <stdexcept>
#include <utility>

namespace kx {

// The global object of Fluid.  A plain pointer: no static destructor of its
// own, so a library's unload code frees it whenever it runs.
template <class Fluid>
class TGlobalFluid {
public:
    static void Create(TBuildVariant Variant)
    {
        if (object_ == nullptr) object_ = new Fluid(Variant);
    }
    static void Free() noexcept { delete std::exchange(object_, nullptr); }
    static const Fluid& Get()
    {
        if (object_ == nullptr) throw std::logic_error("fluid object not created");
        return *object_;
    }

private:
    static inline const Fluid* object_ = nullptr;
};

// The global objects of Fluids..., created in this order and freed in the
// reverse order.
template <class... Fluids>
struct TFluidList {
    // Fluids... in another list template, e.g. the types of a typed test.
    template <template <class...> class List>
    using Apply = List<Fluids...>;

    static void Create(TBuildVariant Variant) { (TGlobalFluid<Fluids>::Create(Variant), ...); }
    static void Free() noexcept
    {
        void (*const frees[])() noexcept = {&TGlobalFluid<Fluids>::Free...};
        for (auto i = sizeof...(Fluids); i-- > 0;) frees[i]();
    }
};

// The global object of Fluid; std::logic_error when it does not exist.
template <class Fluid>
const Fluid& GlobalFluid()
{
    return TGlobalFluid<Fluid>::Get();
}

}  // namespace kx
