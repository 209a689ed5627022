/* Enthalpy of water at 10 bar(a) and 300 degrees Celsius. */
#include <stdio.h>

#include "KX_WS_IF97_400.h"

int main(void)
{
    KX_ShortString msg;
    int32_t code;
    double h = KX_WS_IF97_HPT_(10.0, 300.0, &msg, 255, &code);
    printf("h = %.3f kJ/kg, code %d, message \"%.*s\"\n", h, (int)code, (int)msg.Length, msg.Text);
    return code;
}
