/* The quantities of the flat functions' inputs and results, as the function
   lists name them: X(Token, PropertyIndex, HeaderUnit).  PropertyIndex is the
   quantity's index in the quantity-and-unit table (PropertyListObject), so a
   caller that reads a function list finds the quantity's name and units
   there; HeaderUnit is the unit the property functions take and return, in
   plain ASCII for the comments of the C headers.  Undefined (index 0)
   stands for dimensionless ratios without a quantity of their own (the
   isentropic exponent). */
#ifndef KX_QUANTITIES_H
#define KX_QUANTITIES_H

#define KX_QUANTITIES(X)                                  \
    X(Undefined, 0, "-")                                  \
    X(AbsolutePressure, 2, "bar(a)")                      \
    X(Enthalpy, 4, "kJ/kg")                               \
    X(Entropy, 5, "kJ/kgK")                               \
    X(HeatCapacity, 11, "kJ/kgK")                         \
    X(Density, 15, "kg/m3")                               \
    X(SpecificVolume, 16, "m3/kg")                        \
    X(DynamicViscosity, 17, "Pa s")                       \
    X(KinematicViscosity, 18, "m2/s")                     \
    X(Velocity, 27, "m/s")                                \
    X(GasConstant, 30, "kJ/kgK")                          \
    X(Temperature, 31, "degC")                            \
    X(VapourFraction, 34, "0..1")                         \
    X(ThermalConductivity, 35, "W/mK")                    \
    X(PrandtlNumber, 36, "-")                             \
    X(SurfaceTension, 37, "N/m")                          \
    X(MolarMass, 38, "kg/kmol")                           \
    X(JouleThomsonCoefficient, 40, "K/bar")               \
    X(Compressibility, 48, "-")

#endif
