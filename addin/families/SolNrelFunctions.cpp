// The solar position family: 7 worksheet functions over KX_SOL_NREL_400,
// which is not part of this system.  Height, pressure and temperature are
// converted with their units; the other inputs and the result pass as they
// are.
#include "FamilyExpansion.h"
#include "KX_SOL_NREL_400.h"

namespace kx::addin {
// Quantity codes for the height, pressure and temperature arguments. KX_SOL_CALL names them with a
// leading ::kx::addin:: because the wrappers expand at global scope, outside this namespace.
inline constexpr std::int32_t LengthQuantity = 24, AbsolutePressureQuantity = 2, SolarTemperatureQuantity = 31;
}  // namespace kx::addin

// Parameters shared by the seven wrappers. KX_SOL_CALL refers to them by these exact names, so a
// rename here must be made there too. Their order has to follow the type text and the argument
// names of each row, since the host passes arguments by position: in "QBBBBABBBBDDD!" the A is
// DaylightSaving, with four doubles before it and four after.
#define KX_SOL_SITE_ARGUMENTS                                                                             \
    double Longitude, double Latitude, double Time, double TimeZone, std::int32_t DaylightSaving,       \
        double DeltaT, double Height, double Pressure, double Temperature
// The unit texts come last in both shapes, matching the closing DDD of the type text; the two
// plane angles therefore go between Temperature and ElUnit.
#define KX_SOL_UNIT_ARGUMENTS const unsigned char *ElUnit, const unsigned char *PUnit, const unsigned char *TUnit
// Body of both wrapper shapes. PropertyCall works on three inputs, so the lambda takes only h, p
// and t from it and captures the rest by reference, which holds because the wrapper's arguments
// live until the call returns. Values, units and quantities are three parallel lists and must stay
// in the same order. Only the low byte of DaylightSaving is kept: 1 stays 1, while 256 becomes 0.
// Whatever stands in __VA_ARGS__ must end with a comma, as m follows it directly. The null unit
// with quantity 0 leaves the result unconverted.
#define KX_SOL_CALL(Name, ...)                                                                            \
    {                                                                                                     \
        const std::int32_t saving = DaylightSaving & 0xFF;                                                \
        return ::kx::addin::PropertyCall<3>(                                                              \
            #Name,                                                                                        \
            [&](double h, double p, double t, KX_ShortString* m, std::int32_t n, std::int32_t* e) {       \
                return Name##_(Longitude, Latitude, Time, TimeZone, saving, DeltaT, h, p, t, __VA_ARGS__ m, n, e); \
            },                                                                                            \
            {Height, Pressure, Temperature}, {ElUnit, PUnit, TUnit},                                      \
            {::kx::addin::LengthQuantity, ::kx::addin::AbsolutePressureQuantity,                          \
             ::kx::addin::SolarTemperatureQuantity},                                                      \
            nullptr, 0);                                                                                  \
    }
// The empty argument after Name makes __VA_ARGS__ empty, so the library call goes straight from t
// to m. Import is not used: the library function is found by adding an underscore to Name, as in
// KX_SOL_NREL_AZ_.
#define KX_SOL_POSITION(Name, Import, ...) \
    KX_EXPORT xlOper12* Name(KX_SOL_SITE_ARGUMENTS, KX_SOL_UNIT_ARGUMENTS) KX_SOL_CALL(Name, )
// The comma after Azimuth is needed: __VA_ARGS__ becomes "Slope, Azimuth," and the call reads t,
// Slope, Azimuth, m. Both angles reach the library as entered.
#define KX_SOL_PLANE(Name, Import, ...)                                                                   \
    KX_EXPORT xlOper12* Name(KX_SOL_SITE_ARGUMENTS, double Slope, double Azimuth, KX_SOL_UNIT_ARGUMENTS)   \
        KX_SOL_CALL(Name, Slope, Azimuth, )

// One row per function, expanded once into records and once into wrappers, so the two cannot drift
// apart. The quantity list is empty because KX_SOL_CALL fixes the quantities. Type text, argument
// names and help strings must agree in number: 12 for a position, 14 for KX_SOL_NREL_IN with its
// slope and azimuth. The literal is split after \xB0 because a hex escape takes every hex digit
// that follows, and the C of "\xB0C" would become part of it. Each row but the last needs its
// backslash, and a // comment between rows would swallow those after it.
#define KX_SOL_NREL_FAMILY(F) \
    F(SOL_POSITION, KX_SOL_NREL_AZ, (), "QBBBBABBBBDDD!", "Longitude,Latitude,Time,TimeZone,Daylight Saving,Delta t,Height,Pressure,Temperature,El Unit,P Unit,T Unit", 10201, \
      "This function calculates the sun azimuth as function of position and time.", \
      ("is the longitude in \xB0" ".", "is the latitude in \xB0" ".", "is the time as Windows time.", "is the time zone in h.", "indicates if daylight saving is applicable.", "is the time correction in s.", "is the Height in H Unit.", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for elevation (default is m).", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C). ")) \
    F(SOL_POSITION, KX_SOL_NREL_EL, (), "QBBBBABBBBDDD!", "Longitude,Latitude,Time,TimeZone,Daylight Saving,Delta t,Height,Pressure,Temperature,El Unit,P Unit,T Unit", 10202, \
      "This function calculates the sun elevation as function of position and time.", \
      ("is the longitude in \xB0" ".", "is the latitude in \xB0" ".", "is the time as Windows time.", "is the time zone in h.", "indicates if daylight saving is applicable.", "is the time correction in s.", "is the Height in H Unit.", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for elevation (default is m).", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C). ")) \
    F(SOL_POSITION, KX_SOL_NREL_ZN, (), "QBBBBABBBBDDD!", "Longitude,Latitude,Time,TimeZone,Daylight Saving,Delta t,Height,Pressure,Temperature,El Unit,P Unit,T Unit", 10204, \
      "This function calculates the sun zenith as function of position and time.", \
      ("is the longitude in \xB0" ".", "is the latitude in \xB0" ".", "is the time as Windows time.", "is the time zone in h.", "indicates if daylight saving is applicable.", "is the time correction in s.", "is the Height in H Unit.", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for elevation (default is m).", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C). ")) \
    F(SOL_PLANE, KX_SOL_NREL_IN, (), "QBBBBABBBBBBDDD!", "Longitude,Latitude,Time,TimeZone,Daylight Saving,Delta t,Height,Pressure,Temperature,Plane_Slope,Plane_Azimuth,El Unit,P Unit,T Unit", 10203, \
      "This function calculates the incidence of sun beams on a surface as function of position and time.", \
      ("is the longitude in \xB0" ".", "is the latitude in \xB0" ".", "is the time as Windows time.", "is the time zone in h.", "indicates if daylight saving is applicable.", "is the time correction in s.", "is the Height in H Unit.", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the surface slope in \xB0" ".", "is the surface azimuth in \xB0" ".", "is the unit for elevation (default is m).", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C). ")) \
    F(SOL_POSITION, KX_SOL_NREL_SR, (), "QBBBBABBBBDDD!", "Longitude,Latitude,Time,TimeZone,Daylight Saving,Delta t,Height,Pressure,Temperature,El Unit,P Unit,T Unit", 10211, \
      "This function calculates the time of sun rise as function of position and date.", \
      ("is the longitude in \xB0" ".", "is the latitude in \xB0" ".", "is the time as Windows time.", "is the time zone in h.", "indicates if daylight saving is applicable.", "is the time correction in s.", "is the Height in H Unit.", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for elevation (default is m).", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C). ")) \
    F(SOL_POSITION, KX_SOL_NREL_ST, (), "QBBBBABBBBDDD!", "Longitude,Latitude,Time,TimeZone,Daylight Saving,Delta t,Height,Pressure,Temperature,El Unit,P Unit,T Unit", 10212, \
      "This function calculates the time of sun transit as function of position and date.", \
      ("is the longitude in \xB0" ".", "is the latitude in \xB0" ".", "is the time as Windows time.", "is the time zone in h.", "indicates if daylight saving is applicable.", "is the time correction in s.", "is the Height in H Unit.", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for elevation (default is m).", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C). ")) \
    F(SOL_POSITION, KX_SOL_NREL_SS, (), "QBBBBABBBBDDD!", "Longitude,Latitude,Time,TimeZone,Daylight Saving,Delta t,Height,Pressure,Temperature,El Unit,P Unit,T Unit", 10213, \
      "This function calculates the time of sun set as function of position and date.", \
      ("is the longitude in \xB0" ".", "is the latitude in \xB0" ".", "is the time as Windows time.", "is the time zone in h.", "indicates if daylight saving is applicable.", "is the time correction in s.", "is the Height in H Unit.", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for elevation (default is m).", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C). "))

namespace kx::addin {

namespace {
// The rows carry no separators, so KX_FAMILY_RECORD has to supply the comma between records. The
// array takes its size from the rows, and a new row needs no count changed here.
constexpr FunctionRecord Records[] = {KX_SOL_NREL_FAMILY(KX_FAMILY_RECORD)};
}  // namespace

// The span points into the static array, so it stays valid for the whole run and the caller owns
// nothing.
std::span<const FunctionRecord> SolNrelRecords() { return Records; }

}  // namespace kx::addin

// Expanded at global scope, so the exported functions stay outside kx::addin. Two rows with the
// same name would define the same function twice and fail to compile.
KX_SOL_NREL_FAMILY(KX_FAMILY_WRAPPER)
