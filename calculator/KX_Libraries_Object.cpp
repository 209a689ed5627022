/*
 * Turns constant tables into a registry of property functions and answers questions about it by
 * library and function position. The constructor walks the library rows, fetches the bindings of
 * each, and registers the shared functions with the library's own ones slipped in before MM.
 * Register joins a row's description with the address bound to its short name, so a function
 * without a matching binding is still listed, with a null address. The queries check the library
 * position here and leave the function position to the TKXLibrary they forward to. Positions
 * follow from table order, so moving a row renumbers its neighbours.
 */
#include "KX_Libraries_Object.h"

#include <array>
#include <cstdint>

namespace kx::calc {

namespace {

// Quantity indices of the quantity-and-unit table.
enum TQuantity : std::int32_t {
    // The numbers are handed on unchanged as unit indices, so they must agree with the table they
    // index and cannot be renumbered here alone. Undefined is 0, which is also the answer for a
    // position outside the list, so KPT's result unit alone does not tell the two cases apart.
    Undefined = 0, Pressure = 2, Enthalpy = 4, Entropy = 5, HeatCapacity = 11, Density = 15,
    SpecificVolume = 16, DynamicViscosity = 17, KinematicViscosity = 18, Velocity = 27, Temperature = 31,
    VapourFraction = 34, ThermalConductivity = 35, PrandtlNumber = 36, SurfaceTension = 37, MolarMass = 38,
    Compressibility = 48,
};

// An argument left at its default has an empty name and quantity 0; Register reads no more
// arguments than the row's count calls for.
struct TArgument {
    std::string_view Name;
    std::int32_t Quantity;
};

constexpr TArgument T{"Temperature", Temperature};
constexpr TArgument P{"Pressure", Pressure};
constexpr TArgument X{"Vapor Fraction", VapourFraction};
constexpr TArgument H{"Enthalpy", Enthalpy};
constexpr TArgument S{"Entropy", Entropy};

// ShortName serves twice: as the end of the registered name (KX_NH3_FE_HPT) and as the key that
// finds the binding, so a changed spelling also loses the function's address. X1 and X2 stand in
// the order of the call: HPT takes pressure, then temperature.
struct TFunctionRow {
    std::string_view ShortName;
    std::string_view YName;
    std::int32_t YUnit;
    // Picks the Add method and the pointer type in Register, so it must match the number of X
    // entries filled in.
    std::int32_t Arguments;
    TArgument X1{};
    TArgument X2{};
};

// Every library's list; a library's own functions stand after WPT.
constexpr std::array<TFunctionRow, 35> CommonFunctions = {{
    {"PsatT", "Pressure", Pressure, 1, T},
    {"TsatP", "Temperature", Temperature, 1, P},
    {"DTX", "Density", Density, 2, T, X},
    {"VTX", "Volume", SpecificVolume, 2, T, X},
    {"HTX", "Enthalpy", Enthalpy, 2, T, X},
    {"STX", "Entropy", Entropy, 2, T, X},
    {"DPX", "Density", Density, 2, P, X},
    {"VPX", "Volume", SpecificVolume, 2, P, X},
    {"HPX", "Enthalpy", Enthalpy, 2, P, X},
    {"SPX", "Entropy", Entropy, 2, P, X},
    {"DPT", "Density", Density, 2, P, T},
    {"VPT", "Volume", SpecificVolume, 2, P, T},
    {"HPT", "Enthalpy", Enthalpy, 2, P, T},
    {"SPT", "Entropy", Entropy, 2, P, T},
    {"TPH", "Temperature", Temperature, 2, P, H},
    {"XPH", "Vapor Fraction", VapourFraction, 2, P, H},
    {"SPH", "Entropy", Entropy, 2, P, H},
    {"VPH", "Volume", SpecificVolume, 2, P, H},
    {"DPH", "Density", Density, 2, P, H},
    {"TPS", "Temperature", Temperature, 2, P, S},
    {"XPS", "Vapor Fraction", VapourFraction, 2, P, S},
    {"HPS", "Enthalpy", Enthalpy, 2, P, S},
    {"VPS", "Volume", SpecificVolume, 2, P, S},
    {"DPS", "Density", Density, 2, P, S},
    {"XTH", "Vapor Fraction", VapourFraction, 2, T, H},
    {"XTS", "Vapor Fraction", VapourFraction, 2, T, S},
    {"CpPT", "IsobarHeatCap", HeatCapacity, 2, P, T},
    {"CvPT", "IsochorHeatCap", HeatCapacity, 2, P, T},
    {"KPT", "IsentrExp", Undefined, 2, P, T},
    {"WPT", "Sonic Velocity", Velocity, 2, P, T},
    {"MM", "Molar Mass", MolarMass, 0},
    {"Pc", "Pressure", Pressure, 0},
    {"Tc", "Temperature", Temperature, 0},
    {"Pt", "Pressure", Pressure, 0},
    {"Tt", "Temperature", Temperature, 0},
}};
// Must stay below the size of CommonFunctions, or the constructor's loop never meets it and the
// own functions are left out. MM and the four rows after it move up by the number of own
// functions: MM is at 30 in KX_R22_FE, 31 in KX_O2_FE and 35 in KX_WS_IF97.
constexpr std::size_t OwnFunctionsPosition = 30;  // after WPT, before MM

// LibraryRows keeps the addresses of these rows, so they need static storage.
constexpr TFunctionRow STT{"STT", "SurfaceTension", SurfaceTension, 1, T};
constexpr TFunctionRow TCPT{"TCPT", "ThermalCond", ThermalConductivity, 2, P, T};
constexpr TFunctionRow DVPT{"DVPT", "DynVisc", DynamicViscosity, 2, P, T};
constexpr TFunctionRow KVPT{"KVPT", "KinVisc", KinematicViscosity, 2, P, T};
constexpr TFunctionRow PrPT{"PrPT", "Prandtl", PrandtlNumber, 2, P, T};
constexpr TFunctionRow ZPT{"ZPT", "Compressibility", Compressibility, 2, P, T};

struct TLibraryRow {
    std::string_view Name;
    // A row with all five places taken holds no null, so a reader must also stop at the array's
    // size. A sixth own function needs a larger array.
    std::array<const TFunctionRow*, 5> Own;  // in order, null-terminated
};

// The order gives the library positions: KX_WS_IF97 is 0, KX_N2_FE is 7. The names are also the
// keys passed to LibraryBindings.
constexpr std::array<TLibraryRow, 16> LibraryRows = {{
    {"KX_WS_IF97", {&STT, &TCPT, &DVPT, &KVPT, &PrPT}},
    {"KX_NH3_FE", {&STT, &TCPT, &DVPT, &KVPT, &PrPT}},
    {"KX_R22_FE", {}},
    {"KX_R32_FE", {}},
    {"KX_R123_FE", {}},
    {"KX_R134a_FE", {}},
    {"KX_R152a_FE", {}},
    {"KX_N2_FE", {&TCPT, &DVPT, &KVPT, &PrPT}},
    {"KX_O2_FE", {&DVPT}},
    {"KX_CO2_FE", {&TCPT, &DVPT, &KVPT, &PrPT}},
    {"KX_Ar_FE", {}},
    {"KX_H2_FE", {&ZPT}},
    {"KX_H2o_FE", {&ZPT}},
    {"KX_H2p_FE", {&ZPT}},
    {"KX_R1234yf_FE", {}},
    {"KX_R1234ezE_FE", {}},
}};

// Compares whole names, case included; if a short name is bound twice, the first binding wins.
TFunctionPtr Bound(std::span<const TBinding> Bindings, std::string_view ShortName)
{
    for (const TBinding& binding : Bindings)
        if (binding.ShortName == ShortName) return binding.Function;
    return {};
}

// Appends Row under LibraryName_ShortName, with the bound function if it has
// the row's number of arguments.
void Register(TKXLibrary& Library, const TFunctionRow& Row, std::span<const TBinding> Bindings)
{
    std::string name = Library.Library_Name + "_" + std::string(Row.ShortName);
    const TFunctionPtr function = Bound(Bindings, Row.ShortName);
    // Takes the address out only if it has the wanted signature, otherwise gives a null pointer of
    // that type. A one-argument function bound to "HPT" is thus registered as null instead of
    // being called with two arguments.
    auto pointer = [&]<class F>(F) { return std::holds_alternative<F>(function) ? std::get<F>(function) : F{}; };
    switch (Row.Arguments) {
    case 0:
        Library.AddConstantFunction(name, std::string(Row.YName), Row.YUnit, pointer(PConstantFunction{}));
        break;
    case 1:
        Library.AddUnairyFunction(name, std::string(Row.YName), Row.YUnit, std::string(Row.X1.Name),
                                  Row.X1.Quantity, pointer(PUnaryFunction{}));
        break;
    // Any count other than 0 and 1 is registered with two arguments.
    default:
        Library.AddBinairyFunction(name, std::string(Row.YName), Row.YUnit, std::string(Row.X1.Name),
                                   Row.X1.Quantity, std::string(Row.X2.Name), Row.X2.Quantity,
                                   pointer(PBinaryFunction{}));
        break;
    }
}

}  // namespace

TKXLibraries::TKXLibraries()
{
    for (const TLibraryRow& row : LibraryRows) {
        const auto bindings = LibraryBindings(row.Name);
        // The reference holds for this pass only: the next emplace_back may move the libraries.
        TKXLibrary& library = libraries_.emplace_back();
        library.Library_Name = std::string(row.Name);
        for (std::size_t f = 0; f < CommonFunctions.size(); ++f) {
            // Tested before the common row is registered, so the own functions land between WPT
            // and MM.
            if (f == OwnFunctionsPosition)
                for (const TFunctionRow* own : row.Own)
                    if (own) Register(library, *own, bindings);
            Register(library, CommonFunctions[f], bindings);
        }
    }
}

// The single range check behind the queries below. The sign is tested before the cast, since a
// negative position would become a huge unsigned one. Items, by contrast, throws for a bad
// position.
const TKXLibrary* TKXLibraries::Library(std::int32_t Index) const
{
    if (Index < 0 || Index >= Count()) return nullptr;
    return &libraries_[static_cast<std::size_t>(Index)];
}

void TKXLibraries::CreateLibraryList(std::vector<std::string>& List) const
{
    List.clear();
    for (const auto& library : libraries_) List.push_back(library.Library_Name);
}

void TKXLibraries::CreateFunctionListByIndex(std::int32_t Index, std::vector<std::string>& List) const
{
    // The clearing is done inside the library's CreateFunctionList, so without a library the
    // caller's list is not touched.
    if (const auto* library = Library(Index)) library->CreateFunctionList(List);
}

std::int32_t TKXLibraries::GetNoOfArguments(std::int32_t LibraryIndex, std::int32_t FunctionIndex) const
{
    const auto* library = Library(LibraryIndex);
    // 0 is a real answer here, for constants such as MM, so failure needs -1.
    return library ? library->GetNoOfArguments(FunctionIndex) : -1;
}

std::string TKXLibraries::GetArgumentName(std::int32_t LibraryIndex, std::int32_t FunctionIndex,
                                          std::int32_t ArgumentNo) const
{
    const auto* library = Library(LibraryIndex);
    return library ? library->GetArgumentName(FunctionIndex, ArgumentNo) : std::string();
}

std::string TKXLibraries::GetResultName(std::int32_t LibraryIndex, std::int32_t FunctionIndex) const
{
    const auto* library = Library(LibraryIndex);
    return library ? library->GetResultName(FunctionIndex) : std::string();
}

std::int32_t TKXLibraries::GetArgumentUnitIndex(std::int32_t LibraryIndex, std::int32_t FunctionIndex,
                                                std::int32_t ArgumentNo) const
{
    const auto* library = Library(LibraryIndex);
    return library ? library->GetArgumentUnitIndex(FunctionIndex, ArgumentNo) : 0;
}

std::int32_t TKXLibraries::GetResultUnitIndex(std::int32_t LibraryIndex, std::int32_t FunctionIndex) const
{
    const auto* library = Library(LibraryIndex);
    return library ? library->GetResultUnitIndex(FunctionIndex) : 0;
}

TFunctionPtr TKXLibraries::GetFunctionPtr(std::int32_t LibraryIndex, std::int32_t FunctionIndex) const
{
    const auto* library = Library(LibraryIndex);
    // A null address can mean a position outside the list or a listed function with no binding;
    // GetNoOfArguments tells them apart.
    return library ? library->GetFunctionPtr(FunctionIndex) : TFunctionPtr{};
}

const TKXLibraries& Libraries()
{
    // The language runs this initialisation once, even if several threads arrive together. main
    // calls it at startup, so the tables are built before the window exists.
    static const TKXLibraries libraries;
    return libraries;
}

}  // namespace kx::calc
