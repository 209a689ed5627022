/* The quantities of the flat functions' inputs and results, as the function
   lists name them: X(Token, TableIndex, HeaderUnit, HeaderName).

   TableIndex is the quantity's index in the quantity-and-unit table
   (PropertyListObject), so a caller that reads a function list finds the
   quantity's name and units there.  Several tokens share an index where
   the table has one quantity for them (isobaric and isochoric heat
   capacity; the temperatures and pressures of the critical, pseudo-
   critical and triple points and of saturation) or none (index 0,
   Undefined: the isentropic exponent, ratios, mole per cents).  HeaderUnit
   is the unit the property functions take and return and HeaderName what
   the value is, in plain ASCII for the comments of the C headers. */
#ifndef KX_QUANTITIES_H
#define KX_QUANTITIES_H

#define KX_QUANTITIES(X)                                                      \
    X(Undefined, 0, "-", "")                                                  \
    X(AbsolutePressure, 2, "bar(a)", "pressure")                              \
    X(Enthalpy, 4, "kJ/kg", "specific enthalpy")                              \
    X(HeatingValue, 4, "kJ/kg", "heating value")                              \
    X(Entropy, 5, "kJ/kgK", "specific entropy")                               \
    X(VolumetricHeatingValue, 9, "MJ/m3", "heating value per volume")         \
    X(IsobaricHeatCapacity, 11, "kJ/kgK", "isobaric heat capacity")           \
    X(IsochoricHeatCapacity, 11, "kJ/kgK", "isochoric heat capacity")         \
    X(Density, 15, "kg/m3", "density")                                        \
    X(SpecificVolume, 16, "m3/kg", "specific volume")                         \
    X(DynamicViscosity, 17, "Pa.s", "dynamic viscosity")                      \
    X(KinematicViscosity, 18, "m2/s", "kinematic viscosity")                  \
    X(SpeedOfSound, 27, "m/s", "speed of sound")                              \
    X(GasConstant, 30, "kJ/kgK", "specific gas constant")                     \
    X(Temperature, 31, "degC", "temperature")                                 \
    X(VapourFraction, 34, "0..1", "vapour fraction")                          \
    X(ThermalConductivity, 35, "W/mK", "thermal conductivity")                \
    X(PrandtlNumber, 36, "-", "Prandtl number")                               \
    X(SurfaceTension, 37, "N/m", "surface tension")                           \
    X(MolarMass, 38, "kg/kmol", "molar mass")                                 \
    X(JouleThomsonCoefficient, 40, "K/bar", "Joule-Thomson coefficient")      \
    X(Compressibility, 48, "-", "compressibility factor")                     \
    X(CriticalTemperature, 31, "degC", "critical temperature")                \
    X(CriticalPressure, 2, "bar(a)", "critical pressure")                     \
    X(PseudoCriticalTemperature, 31, "degC", "pseudo-critical temperature")   \
    X(PseudoCriticalPressure, 2, "bar(a)", "pseudo-critical pressure")        \
    X(TriplePointTemperature, 31, "degC", "triple-point temperature")         \
    X(TriplePointPressure, 2, "bar(a)", "triple-point pressure")              \
    X(SaturationTemperature, 31, "degC", "saturation temperature")            \
    X(SaturationPressure, 2, "bar(a)", "saturation pressure")                 \
    X(IsentropicExponent, 0, "-", "isentropic exponent")                      \
    X(MassRatio, 0, "-", "mass ratio")                                        \
    X(RelativeDensity, 0, "-", "relative density")                            \
    X(MolePercent, 0, "mol%", "mole per cent")                                \
    X(Percent, 0, "%", "per cent")

#endif
