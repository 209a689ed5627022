// The 41 families in the order the function list fills them.
#include "FunctionRecord.h"
#include "PureFluidFamilies.h"

namespace kx::addin {

// The span refers to the static table below and stays valid for callers that keep it. Each row
// ties a fill method's name and a category to a view of that family's records, which are not
// copied. The category has to be written out, as it does not follow from the method's name:
// Fill_Proc_FunctionList goes with "KX Procedures", and some categories have underscores where
// others have spaces.
std::span<const FamilyTable> Families()
{
    // Built once, on the first call, which runs the record functions from top to bottom; later
    // calls reuse the table. Moving a row changes the order in which its family is filled.
    static const FamilyTable families[] = {
        {"Fill_General_FunctionList", "KX General", GeneralRecords()},
        {"Fill_WS_IF97_FunctionList", "KX WS IF97", WsIf97Records()},
        {"Fill_WS_IA95_FunctionList", "KX WS IA95", WsIa95Records()},
        {"Fill_SW_EOS_FunctionList", "KX SW EOS", SwEosRecords()},
        {"Fill_SW_IA08_FunctionList", "KX SW IA08", SwIa08Records()},
        {"Fill_SW_MIT_FunctionList", "KX SW MIT", SwMitRecords()},
        {"Fill_NG_ISO1_FunctionList", "KX_NG_ISO1", NgIso1Records()},
        {"Fill_NG_ISO2_FunctionList", "KX_NG_ISO2", NgIso2Records()},
        {"Fill_GAS_LK_FunctionList", "KX_GAS_LK", GasLkRecords()},
        {"Fill_GAS_SP_FunctionList", "KX_GAS_SP", GasSpRecords()},
        {"Fill_FG_VDI_FunctionList", "KX FG VDI", FgVdiRecords()},
        {"Fill_FG_PTC_FunctionList", "KX FG PTC", FgPtcRecords()},
        {"Fill_NH3_FE_FunctionList", "KX NH3 FE", NH3FeRecords()},
        {"Fill_R22_FE_FunctionList", "KX R22 FE", R22FeRecords()},
        {"Fill_R134a_FE_FunctionList", "KX R134a FE", R134aFeRecords()},
        {"Fill_R123_FE_FunctionList", "KX R123 FE", R123FeRecords()},
        {"Fill_R152a_FE_FunctionList", "KX R152a FE", R152aFeRecords()},
        {"Fill_R1234yf_FE_FunctionList", "KX R1234yf FE", R1234yfFeRecords()},
        {"Fill_R1234zeE_FE_FunctionList", "KX R1234zeE FE", R1234zeEFeRecords()},
        {"Fill_R290_FE_FunctionList", "KX R290 FE", R290FeRecords()},
        {"Fill_AqLiBr_FE_FunctionList", "KX AqLiBr FE", AqLiBrFeRecords()},
        {"Fill_AqNH3_FE_FunctionList", "KX AqNH3 FE", AqNH3FeRecords()},
        {"Fill_R32_FE_FunctionList", "KX R32 FE", R32FeRecords()},
        {"Fill_NH3_WE_FunctionList", "KX NH3 WE", NH3WeRecords()},
        {"Fill_R22_WE_FunctionList", "KX R22 WE", R22WeRecords()},
        {"Fill_R134a_WE_FunctionList", "KX R134a WE", R134aWeRecords()},
        {"Fill_R123_WE_FunctionList", "KX R123 WE", R123WeRecords()},
        {"Fill_R152a_WE_FunctionList", "KX R152a WE", R152aWeRecords()},
        {"Fill_AqLiBr_WE_FunctionList", "KX AqLiBr WE", AqLiBrWeRecords()},
        {"Fill_AqNH3_WE_FunctionList", "KX AqNH3 WE", AqNH3WeRecords()},
        {"Fill_N2_FE_FunctionList", "KX N2 FE", N2FeRecords()},
        {"Fill_O2_FE_FunctionList", "KX O2 FE", O2FeRecords()},
        {"Fill_H2_FE_FunctionList", "KX_H2_FE", H2FeRecords()},
        {"Fill_Ar_FE_FunctionList", "KX Ar FE", ArFeRecords()},
        {"Fill_CO2_FE_FunctionList", "KX CO2 FE", CO2FeRecords()},
        {"Fill_SOL_NREL_FunctionList", "KX SOL NREL", SolNrelRecords()},
        {"Fill_VP1_WE_FunctionList", "KX VP1 WE", Vp1WeRecords()},
        {"Fill_FLOW_FunctionList", "KX FLOW", FlowRecords()},
        {"Fill_Proc_FunctionList", "KX Procedures", ProcRecords()},
        {"Fill_Math_FunctionList", "KX Math", MathRecords()},
        {"Fill_Economics_FunctionList", "KX Economics", EconomicsRecords()},
    };
    // Adding or removing a row stops the build until the number here is changed as well. Only the
    // count is checked, so a swapped or repeated row would pass.
    static_assert(std::size(families) == 41, "the function list has 41 families");
    // The array turns into a span that carries its length, 41, so callers need no separate count.
    return families;
}

}  // namespace kx::addin
