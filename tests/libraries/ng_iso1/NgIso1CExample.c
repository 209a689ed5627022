/* The library called from C through its header alone: gas 1 of the example
   calculations of ISO 12213-2 at 60 bar(a) and -3.15 °C. */
#include "KX_NG_ISO1_400.h"

double NgIso1CExampleZ(int32_t* code)
{
    KX_NG_ISO1_Comp gas = {0};
    KX_ShortString msg;
    gas[0] = 96.5;   /* CH4 */
    gas[1] = 1.8;    /* C2H6 */
    gas[2] = 0.45;   /* C3H8 */
    gas[3] = 0.1;    /* C4H10 */
    gas[4] = 0.1;    /* 2mC4H10 */
    gas[5] = 0.03;   /* C5H12 */
    gas[6] = 0.05;   /* 2mC5H12 */
    gas[8] = 0.07;   /* C6H14 */
    gas[51] = 0.3;   /* N2 */
    gas[53] = 0.6;   /* CO2 */
    return KX_NG_ISO1_ZPT_(60.0, -3.15, gas, &msg, 255, code);
}
