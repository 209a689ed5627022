// The records of the fluids by fundamental equation, expanded from the kinds
// and fluids of FeFamilies.h.
#include "FeFamilies.h"
#include "PureFluidFamilies.h"

#include <array>

namespace kx::addin {

namespace {

// Builds the constant registration tables, one array per fluid, from the shared lists of kinds and
// fluids. The fluid's help-id base is added to the kind's offset: KX_NH3_FE_PsatT gets 20100 + 11
// = 20111. The accessors return views of these static arrays; the three hydrogen tables leave
// through a single accessor, joined in a fixed order.
#define KX_FE_RECORD(F, Kind, Shape, Args, Type, Offset, Form, q, in, Lines, ...) \
    FunctionRecord{"KX_" #F "_FE_" #Kind, Type, Args, F##Base + (Offset), KX_FE_HELP_##Form(F, q, in), Help Lines},
// The array's size comes from the expansion, so a new kind or extra needs no count here.
#define KX_FE_TABLE(F, HelpBase, Extras)            \
    constexpr int F##Base = HelpBase;           \
    constexpr auto F##Records = std::to_array<FunctionRecord>({KX_FE_KINDS_OF(KX_FE_RECORD, F, Extras)});
KX_FE_FLUIDS(KX_FE_TABLE)
#undef KX_FE_TABLE
#undef KX_FE_RECORD

// The hydrogen builder appends normal, para and ortho hydrogen in turn.
template <std::size_t N>
constexpr std::array<FunctionRecord, 3 * N> Joined(const std::array<FunctionRecord, N>& a,
                                                   const std::array<FunctionRecord, N>& b,
                                                   const std::array<FunctionRecord, N>& c)
{
    std::array<FunctionRecord, 3 * N> all{};
    // The tables follow each other as whole blocks: with 36 kinds each, b starts at index 36 and c
    // at 72.
    for (std::size_t i = 0; i < N; ++i) {
        all[i] = a[i];
        all[N + i] = b[i];
        all[2 * N + i] = c[i];
    }
    return all;
}
// Joined deduces one N from all three tables, so the variants need the same number of kinds;
// extras for just one of them would stop the build.
constexpr auto HydrogenRecords = Joined(H2Records, H2pRecords, H2oRecords);

}  // namespace

std::span<const FunctionRecord> NH3FeRecords() { return NH3Records; }
std::span<const FunctionRecord> R22FeRecords() { return R22Records; }
std::span<const FunctionRecord> R134aFeRecords() { return R134aRecords; }
std::span<const FunctionRecord> R123FeRecords() { return R123Records; }
std::span<const FunctionRecord> R152aFeRecords() { return R152aRecords; }
std::span<const FunctionRecord> R1234yfFeRecords() { return R1234yfRecords; }
std::span<const FunctionRecord> R1234zeEFeRecords() { return R1234zeERecords; }
std::span<const FunctionRecord> R290FeRecords() { return R290Records; }
std::span<const FunctionRecord> R32FeRecords() { return R32Records; }
std::span<const FunctionRecord> N2FeRecords() { return N2Records; }
std::span<const FunctionRecord> O2FeRecords() { return O2Records; }
std::span<const FunctionRecord> H2FeRecords() { return HydrogenRecords; }
std::span<const FunctionRecord> ArFeRecords() { return ArRecords; }
std::span<const FunctionRecord> CO2FeRecords() { return CO2Records; }

}  // namespace kx::addin
