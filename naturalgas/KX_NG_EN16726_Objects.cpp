/*
 * Reduces a gas of 58 components to eleven groups, rates the fixed ternary systems for it and
 * picks a set of systems that covers its groups. Data runs one way: Set_Gas_Composition fills the
 * group fractions, Calculate_Fitness_Factors derives V_Sum and W from them, and Select reads both,
 * so a new gas needs the three calls in that order. Selections refer to systems, and systems to
 * groups, by code and not by pointer. The global objects at the end are shared state;
 * SelectTenarySystems holds a mutex while it rewrites them.
 */
#include "KX_NG_EN16726_Objects.h"

#include "MathUtils.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace kx::ng {

namespace {

// The row position gives the system code (row 0 is system 1), so rows must not be reordered. The
// V_Max beside an empty position has no effect while the group codes of a gas start at 1.
struct TTenarySystemData {
    std::array<int, 3> Components;
    std::array<double, 3> V_Max;
};

// Systems 1 to 18: group codes and largest shares in per cent.
constexpr std::array<TTenarySystemData, TenarySystemCount> SystemTable = {{
    {{11, 7, 9}, {100, 100, 100}},
    {{8, 9, 10}, {100, 100, 100}},
    {{7, 8, 5}, {100, 100, 100}},
    {{11, 9, 8}, {100, 100, 100}},
    {{11, 7, 8}, {100, 100, 100}},
    {{11, 7, 10}, {100, 100, 100}},
    {{11, 8, 10}, {100, 100, 100}},
    {{11, 9, 10}, {100, 100, 100}},
    {{11, 4, 10}, {100, 25, 25}},
    {{11, 6, 10}, {100, 25, 25}},
    {{11, 9, 6}, {100, 25, 25}},
    {{11, 5, 0}, {100, 100, 100}},
    {{9, 5, 0}, {100, 100, 100}},
    {{1, 7, 0}, {100, 100, 100}},
    {{9, 4, 0}, {100, 100, 100}},
    {{8, 4, 0}, {100, 100, 100}},
    {{2, 0, 0}, {100, 100, 100}},
    {{3, 0, 0}, {100, 100, 100}},
}};

// One summand of a group: Weight times the sum of the components of
// consecutive rows that share group and weight.
struct TGroupMember {
    int Group;
    // Factor applied to the share before it joins the group: 1 % C4H10 and 1 % C5H12 together put
    // 1 + 2.3 = 3.3 into group 10.
    double Weight;
    std::string_view Name;
};

// Group membership of the 58 components (heavier alkanes and aromatics
// count as multiples of butane).  CO counts in groups 1 and 6; water and
// the inert gases in none.
constexpr TGroupMember GroupTable[] = {
    {1, 1.0, "CO"},
    {2, 1.0, "12C4H6"}, {2, 1.0, "13C4H6"},
    {3, 1.0, "1C4H8"}, {3, 1.0, "cisC4H8"}, {3, 1.0, "trC4H8"}, {3, 1.0, "2mC4H8"},
    {4, 1.0, "C2H4"}, {4, 1.0, "C2H2"},
    {5, 1.0, "C3H6"}, {5, 1.0, "C3H4"}, {5, 1.0, "CH3OH"},
    {6, 1.0, "H2S"}, {6, 1.0, "CH3SH"}, {6, 1.0, "COS"}, {6, 1.0, "CS2"}, {6, 1.0, "CO"},
    {7, 1.0, "H2"}, {7, 1.0, "NH3"}, {7, 1.0, "HCN"},
    {8, 1.0, "C3H8"},
    {9, 1.0, "C2H6"},
    {10, 1.0, "C4H10"}, {10, 1.0, "2mC4H10"},
    {10, 2.3, "C5H12"}, {10, 2.3, "2mC5H12"}, {10, 2.3, "22dimC5H12"},
    {10, 5.3, "C6H14"}, {10, 5.3, "2mC6H14"}, {10, 5.3, "3mC6H14"}, {10, 5.3, "22dimC6H14"},
    {10, 5.3, "23dimC6H14"}, {10, 5.3, "C7H16"}, {10, 5.3, "C8H18"}, {10, 5.3, "C9H20"},
    {10, 5.3, "C10H22"}, {10, 5.3, "1C5H10"}, {10, 5.3, "cyC5H10"}, {10, 5.3, "mcyC6H12"},
    {10, 5.3, "ecyC7H14"}, {10, 5.3, "cyC6H12"}, {10, 5.3, "mcyC7H14"}, {10, 5.3, "ecyC8H16"},
    {10, 5.3, "C6H6"}, {10, 5.3, "C7H8"}, {10, 5.3, "eC8H10"}, {10, 5.3, "dimC8H10"},
    {11, 1.0, "CH4"},
};

// The result also indexes the values of a TKX_NG_ISO1_Comp, so that type and NG_ISO1_Comp_Names
// have to keep the same component order.
constexpr std::size_t ComponentIndex(std::string_view Name)
{
    for (std::size_t i = 0; i < NG_ISO1_Comp_Names.size(); ++i)
        if (NG_ISO1_Comp_Names[i] == Name) return i;
    throw std::logic_error("unknown component");  // not a constant expression: fails to compile
}

// The component index of every row, resolved (and checked) at compile time.
constexpr auto GroupIndices = [] {
    std::array<std::size_t, std::size(GroupTable)> indices{};
    for (std::size_t r = 0; r < indices.size(); ++r) indices[r] = ComponentIndex(GroupTable[r].Name);
    return indices;
}();

// The share a system gives a group at one position: V_Max plus 15, at most
// 100.
double CappedShare(const TTenary_System& s, std::size_t i)
{
    // A V_Max of 25 gives 40; a V_Max of 100 would give 115 and is cut to 100.
    return Min2(s.V_Max[i] + 15.0, 100.0);
}

}  // namespace

// ---- TTenary_System ---------------------------------------------------------

bool TTenary_System::GasComponent_Present(int GasComponent) const noexcept
{
    // A code of 0 would match the empty positions of the smaller systems, so callers pass real
    // group codes.
    return std::find(Components.begin(), Components.end(), GasComponent) != Components.end();
}

int TTenary_System::Number_of_Present_GasComponents(const TGasComposition& Gas) const noexcept
{
    return static_cast<int>(std::count_if(Gas.begin(), Gas.end(), [this](const TGasComponent& g) {
        return g.Fraction > 0.0 && GasComponent_Present(g.GasComponent_Code);
    }));
}

// ---- TTenary_Systems --------------------------------------------------------

void TTenary_Systems::Add_System(int Tenary_System_Code)
{
    TTenary_System s;
    s.Tenary_System_Code = Tenary_System_Code;
    // An unknown code is still appended, with all positions empty, so Count grows and the system
    // matches no group from 1 to 11.
    if (Tenary_System_Code >= 1 && Tenary_System_Code <= TenarySystemCount) {
        const auto& data = SystemTable[static_cast<std::size_t>(Tenary_System_Code - 1)];
        s.Components = data.Components;
        s.V_Max = data.V_Max;
    }
    Items.push_back(s);
}

void TTenary_Systems::Initialize()
{
    Empty();
    // The ascending order also settles ties: of equally good candidates the one with the lowest
    // code is chosen later.
    for (int code = 1; code <= TenarySystemCount; ++code) Add_System(code);
}

void TTenary_Systems::Calculate_Fitness_Factors(TGasComposition& Gas)
{
    for (TGasComponent& g : Gas) {
        // Group 4 stands in systems 9, 15 and 16 with capped shares 40, 100 and 100, so its V_Sum
        // is 240. All sums must be complete before the second loop divides by them.
        g.V_Sum = 0.0;
        for (const TTenary_System& s : Items)
            for (std::size_t i = 0; i < 3; ++i)
                if (s.Components[i] == g.GasComponent_Code) g.V_Sum += CappedShare(s, i);
    }
    // Each group spreads its fraction over its systems in proportion to the capped shares. Group 6
    // at 8 % has 40 in each of systems 10 and 11, V_Sum 80, and adds 40 * 8 / 80 = 4 to both. The
    // division is reached only for a group found in a system, whose V_Sum then holds at least that
    // share.
    for (TTenary_System& s : Items) {
        s.W = 0.0;
        for (const TGasComponent& g : Gas)
            for (std::size_t i = 0; i < 3; ++i)
                if (s.Components[i] == g.GasComponent_Code)
                    s.W += Divide(CappedShare(s, i) * g.Fraction, g.V_Sum);
    }
}

const TTenary_System* TTenary_Systems::Find(int Tenary_System_Code) const noexcept
{
    const auto it = std::find_if(Items.begin(), Items.end(), [=](const TTenary_System& s) {
        return s.Tenary_System_Code == Tenary_System_Code;
    });
    // The pointer leads into Items, so it must not be kept across Add_System or Empty.
    return it == Items.end() ? nullptr : &*it;
}

bool TTenary_Systems::GasComponent_Present(int Tenary_System_Code, int GasComponent) const noexcept
{
    const TTenary_System* s = Find(Tenary_System_Code);
    return s != nullptr && s->GasComponent_Present(GasComponent);
}

int TTenary_Systems::Number_of_Present_GasComponents(int Tenary_System_Code,
                                                     const TGasComposition& Gas) const noexcept
{
    const TTenary_System* s = Find(Tenary_System_Code);
    return s == nullptr ? 0 : s->Number_of_Present_GasComponents(Gas);
}

// ---- TGasComposition --------------------------------------------------------

void TGasComposition::Add_GasComponent(int GasComponent_Code)
{
    TGasComponent g;
    g.GasComponent_Code = GasComponent_Code;
    Items.push_back(g);
}

void TGasComposition::Initialize()
{
    Empty();
    for (int code = 1; code <= GasComponentGroupCount; ++code) Add_GasComponent(code);
}

int TGasComposition::Get_GasComponent_Index(int GasComponent_Code) const noexcept
{
    for (std::size_t i = 0; i < Items.size(); ++i)
        if (Items[i].GasComponent_Code == GasComponent_Code) return static_cast<int>(i);
    return -1;
}

void TGasComposition::Set_GasComponent_Fraction(int GasComponent_Code, double Fraction)
{
    const int i = Get_GasComponent_Index(GasComponent_Code);
    if (i < 0) throw std::out_of_range("gas component group not in the composition");
    // V_Sum and the W of the systems still belong to the old fraction until
    // Calculate_Fitness_Factors runs again.
    Items[static_cast<std::size_t>(i)].Fraction = Fraction;
}

void TGasComposition::Set_Gas_Composition(TKX_NG_ISO1_Comp V)
{
    // Indexed by group code, so element 0 stays unused. The composition must already hold groups 1
    // to 11 (Initialize), or the setter below throws.
    std::array<double, GasComponentGroupCount + 1> groups{};
    std::size_t r = 0;
    while (r < std::size(GroupTable)) {
        const TGroupMember& head = GroupTable[r];
        double part = 0.0;
        // Adds up one run of rows with equal group and weight. The first pass always accepts head
        // itself, so r advances and the outer loop ends.
        for (; r < std::size(GroupTable) && GroupTable[r].Group == head.Group
               && GroupTable[r].Weight == head.Weight;
             ++r)
            part += V[GroupIndices[r]];
        groups[static_cast<std::size_t>(head.Group)] += head.Weight * part;
    }
    for (int code = 1; code <= GasComponentGroupCount; ++code)
        Set_GasComponent_Fraction(code, groups[static_cast<std::size_t>(code)]);

    double sum = 0.0;
    for (const TGasComponent& g : Items) sum += g.Fraction;
    // Components outside the groups drop out here: 90 % CH4 with 10 % N2 sums to 90, and scaling
    // by 100 / 90 makes group 11 the full 100.
    const double scale = Divide(100.0, sum);
    for (TGasComponent& g : Items) g.Fraction *= scale;
}

// ---- TSelected_Tenary_System(s) ---------------------------------------------

bool TSelected_Tenary_System::Component_Already_Present(int GasComponent,
                                                        const TTenary_Systems& Systems) const noexcept
{
    // A default entry has code 0 and counts as containing nothing. Systems must be the table the
    // code was selected from.
    return Tenary_System_Code > 0 && Systems.GasComponent_Present(Tenary_System_Code, GasComponent);
}

bool TSelected_Tenary_Systems::Component_Already_Present(int GasComponent_Code,
                                                         const TTenary_Systems& Systems) const noexcept
{
    return Component_in_Twice(GasComponent_Code, Systems) > 0;
}

int TSelected_Tenary_Systems::Component_in_Twice(int GasComponent_Code,
                                                 const TTenary_Systems& Systems) const noexcept
{
    return static_cast<int>(std::count_if(Items.begin(), Items.end(), [&](const auto& s) {
        return s.Component_Already_Present(GasComponent_Code, Systems);
    }));
}

bool TSelected_Tenary_Systems::Is_Already_Selected(int Tenary_System_Code) const noexcept
{
    return std::any_of(Items.begin(), Items.end(), [=](const TSelected_Tenary_System& s) {
        return s.Tenary_System_Code == Tenary_System_Code;
    });
}

void TSelected_Tenary_Systems::Pre_Select_Tenary_Systems(int GasComponent_Code,
                                                         const TGasComposition& Gas,
                                                         const TTenary_Systems& Systems,
                                                         const TSelected_Tenary_Systems& Selection)
{
    for (const TTenary_System& s : Systems) {
        if (!s.GasComponent_Present(GasComponent_Code)) continue;
        // Keeps a system from entering the selection twice, so the second pass of Select has to
        // find a different one.
        if (Selection.Is_Already_Selected(s.Tenary_System_Code)) continue;
        TSelected_Tenary_System candidate;
        candidate.Tenary_System_Code = s.Tenary_System_Code;
        candidate.Number_of_Present_GasComponents = s.Number_of_Present_GasComponents(Gas);
        // W is copied, so the fitness factors have to be up to date before candidates are
        // gathered.
        candidate.W = s.W;
        Items.push_back(candidate);
    }
}

int TSelected_Tenary_Systems::Get_Priority_Tenary_System() const noexcept
{
    int best = -1;
    for (std::size_t i = 0; i < Items.size(); ++i) {
        const TSelected_Tenary_System& c = Items[i];
        if (best < 0) {
            best = static_cast<int>(i);
            continue;
        }
        const TSelected_Tenary_System& b = Items[static_cast<std::size_t>(best)];
        // Both comparisons are strict, so a tie keeps the earlier candidate. W counts only between
        // candidates with equally many present groups.
        if (c.Number_of_Present_GasComponents > b.Number_of_Present_GasComponents
            || (c.Number_of_Present_GasComponents == b.Number_of_Present_GasComponents && c.W > b.W))
            best = static_cast<int>(i);
    }
    return best;
}

bool TSelected_Tenary_Systems::SelectFor(int GasComponent_Code, const TGasComposition& Gas,
                                         const TTenary_Systems& Systems,
                                         TSelected_Tenary_Systems& Candidates)
{
    // Candidates is a scratch list reused between calls; it must not be this object, whose
    // selection would be lost here.
    Candidates.Empty();
    Candidates.Pre_Select_Tenary_Systems(GasComponent_Code, Gas, Systems, *this);
    const int best = Candidates.Get_Priority_Tenary_System();
    if (best < 0) return false;
    Items.push_back(Candidates.Items[static_cast<std::size_t>(best)]);
    return true;
}

void TSelected_Tenary_Systems::Select(const TGasComposition& Gas, const TTenary_Systems& Systems)
{
    // For a gas of groups 9 and 11 only, group 9 comes first: systems 1, 4 and 8 tie with two
    // present groups and equal W, and system 1 wins. It covers group 11 too. The second pass adds
    // system 4 for group 9, after which both groups are covered twice.
    TSelected_Tenary_Systems candidates;
    Empty();
    // Every present group into at least one system ...
    for (const TGasComponent& g : Gas) {
        // Coverage is tested anew for each group, because a system chosen for an earlier one may
        // contain it. The negated comparison also skips a NaN fraction.
        if (!(g.Fraction > 0.0) || Component_Already_Present(g.GasComponent_Code, Systems)) continue;
        SelectFor(g.GasComponent_Code, Gas, Systems, candidates);
    }
    // ... and into a second one where the table has another.
    for (const TGasComponent& g : Gas) {
        if (!(g.Fraction > 0.0) || Component_in_Twice(g.GasComponent_Code, Systems) >= 2) continue;
        // The result is ignored on purpose: group 1 occurs only in system 14 and stays covered
        // once.
        SelectFor(g.GasComponent_Code, Gas, Systems, candidates);
    }
}

// ---- Globals ----------------------------------------------------------------

TTenary_Systems Tenary_Systems = [] {
    TTenary_Systems systems;
    systems.Initialize();
    return systems;
}();

// Set_Gas_Composition only overwrites existing groups, so the eleven entries have to be in place
// from the start.
TGasComposition Gas_Composition = [] {
    TGasComposition gas;
    gas.Initialize();
    return gas;
}();

TSelected_Tenary_Systems Selected_Tenary_Systems;

}  // namespace kx::ng
