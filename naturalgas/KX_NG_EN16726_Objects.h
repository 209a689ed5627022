// The ternary (three-component) systems of the EN 16726 methane number.
//
// A gas is reduced to eleven gas-component groups (codes 1 to 11), every one
// of the 18 fixed ternary systems receives a fitness factor W for the gas,
// and a set of systems is selected that covers each group present in the
// gas, where possible twice.  The library and the add-in both hold the three
// global objects declared at the end.
#pragma once

#include "KX_NG_ISO1_Types.h"

#include <array>
#include <cstddef>
#include <vector>

namespace kx::ng {

inline constexpr int GasComponentGroupCount = 11;
inline constexpr int TenarySystemCount = 18;

class TGasComposition;
class TTenary_Systems;

// One ternary system: up to three group codes (0 marks an empty position)
// with the largest share V_Max (per cent) each may take in it.
class TTenary_System {
public:
    int Tenary_System_Code = 0;
    std::array<int, 3> Components{};
    std::array<double, 3> V_Max{};
    double W = 0.0;  // fitness factor for the current gas

    bool GasComponent_Present(int GasComponent) const noexcept;
    // The number of groups of Gas with a fraction above 0 that the system
    // contains.
    int Number_of_Present_GasComponents(const TGasComposition& Gas) const noexcept;
};

class TTenary_Systems {
public:
    void Empty() noexcept { Items.clear(); }
    // Appends the system of that code; a code outside 1 to 18 gets no
    // components.
    void Add_System(int Tenary_System_Code);
    // The 18 systems in ascending code order.
    void Initialize();
    // V_Sum of every group of Gas and W of every system.
    void Calculate_Fitness_Factors(TGasComposition& Gas);
    bool GasComponent_Present(int Tenary_System_Code, int GasComponent) const noexcept;
    int Number_of_Present_GasComponents(int Tenary_System_Code,
                                        const TGasComposition& Gas) const noexcept;

    std::size_t Count() const noexcept { return Items.size(); }
    const TTenary_System& operator[](std::size_t i) const { return Items.at(i); }
    auto begin() const noexcept { return Items.begin(); }
    auto end() const noexcept { return Items.end(); }

private:
    const TTenary_System* Find(int Tenary_System_Code) const noexcept;

    std::vector<TTenary_System> Items;
};

class TGasComponent {
public:
    int GasComponent_Code = 0;
    double Fraction = 0.0;  // per cent
    double V_Sum = 0.0;     // the capped shares of the group over all systems
};

class TGasComposition {
public:
    void Empty() noexcept { Items.clear(); }
    void Add_GasComponent(int GasComponent_Code);
    // Groups 1 to 11 with fraction 0.
    void Initialize();
    // Position of the first group of that code, -1 when there is none.
    int Get_GasComponent_Index(int GasComponent_Code) const noexcept;
    // Throws std::out_of_range for a code that is not in the list.
    void Set_GasComponent_Fraction(int GasComponent_Code, double Fraction);
    // The group fractions of a composition in volume per cent, scaled to add
    // up to 100.  A gas without any group member is an arithmetic fault.
    void Set_Gas_Composition(TKX_NG_ISO1_Comp V);

    std::size_t Count() const noexcept { return Items.size(); }
    const TGasComponent& operator[](std::size_t i) const { return Items.at(i); }
    TGasComponent& operator[](std::size_t i) { return Items.at(i); }
    auto begin() const noexcept { return Items.begin(); }
    auto end() const noexcept { return Items.end(); }
    auto begin() noexcept { return Items.begin(); }
    auto end() noexcept { return Items.end(); }

private:
    std::vector<TGasComponent> Items;
};

class TSelected_Tenary_System {
public:
    int Tenary_System_Code = 0;
    int Number_of_Present_GasComponents = 0;
    double W = 0.0;

    bool Component_Already_Present(int GasComponent, const TTenary_Systems& Systems) const noexcept;
};

// A list of selected systems; also serves as the list of candidates while
// a selection is made.
class TSelected_Tenary_Systems {
public:
    void Empty() noexcept { Items.clear(); }
    bool Component_Already_Present(int GasComponent_Code,
                                   const TTenary_Systems& Systems) const noexcept;
    // The number of entries whose system contains the group.
    int Component_in_Twice(int GasComponent_Code, const TTenary_Systems& Systems) const noexcept;
    bool Is_Already_Selected(int Tenary_System_Code) const noexcept;
    // Replaces the list by the selection for Gas (fractions, fitness factors
    // computed) from Systems.
    void Select(const TGasComposition& Gas, const TTenary_Systems& Systems);
    // Appends as candidates the systems that contain the group and are not
    // yet in Selection.
    void Pre_Select_Tenary_Systems(int GasComponent_Code, const TGasComposition& Gas,
                                   const TTenary_Systems& Systems,
                                   const TSelected_Tenary_Systems& Selection);
    // The candidate with the most present groups, then the largest W, then
    // the earliest; -1 for an empty list.
    int Get_Priority_Tenary_System() const noexcept;

    std::size_t Count() const noexcept { return Items.size(); }
    const TSelected_Tenary_System& operator[](std::size_t i) const { return Items.at(i); }
    auto begin() const noexcept { return Items.begin(); }
    auto end() const noexcept { return Items.end(); }

private:
    // Appends the candidate for the group with the highest priority; false
    // when no system is left for it.
    bool SelectFor(int GasComponent_Code, const TGasComposition& Gas,
                   const TTenary_Systems& Systems, TSelected_Tenary_Systems& Candidates);

    std::vector<TSelected_Tenary_System> Items;
};

// The global objects of a deliverable, live from load to unload: the 18
// systems, the eleven groups of the last gas, and the last selection.
extern TTenary_Systems Tenary_Systems;
extern TGasComposition Gas_Composition;
extern TSelected_Tenary_Systems Selected_Tenary_Systems;

}  // namespace kx::ng
