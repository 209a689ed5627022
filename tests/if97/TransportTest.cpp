// Viscosity, thermal conductivity and surface tension.
#include "KX_WS_IF97_Lib_Root.h"

#include <gtest/gtest.h>

using namespace kx::if97;

TEST(Transport, LiquidAt25C)
{
    // IAPS 1985: 890 uPa s and 0.607 W/(m K) at 298.15 K and 0.1 MPa.
    EXPECT_NEAR(eta_pT(1e5, 298.15), 890.0, 0.5);
    EXPECT_NEAR(lambda_pT(1e5, 298.15), 0.607, 5e-4);
}

TEST(Transport, SteamAndOutside)
{
    // Dilute steam at 1 bar and 400 C: about 24.4 uPa s and 0.0544 W/(m K).
    EXPECT_NEAR(eta_pT(1e5, 673.15), 24.4, 0.2);
    EXPECT_NEAR(lambda_pT(1e5, 673.15), 0.0544, 5e-4);
    EXPECT_EQ(eta_pT(20e6, 1500), 0.0);
    EXPECT_EQ(eta_vT(0.0, 300), 0.0);
}

TEST(Transport, CriticalEnhancement)
{
    // Far from the critical point the enhancement is negligible; near it the
    // conductivity rises well above its background value.
    const double nearCritical = lambda_pT(23e6, 650);
    const double farAway = lambda_pT(23e6, 750);
    EXPECT_GT(nearCritical, 0.3);
    EXPECT_LT(farAway, 0.15);
}

TEST(Transport, SurfaceTension)
{
    EXPECT_NEAR(sigma_T(273.16), 0.0756, 5e-5);
    EXPECT_NEAR(sigma_T(373.15), 0.0589, 5e-5);
    EXPECT_EQ(sigma_T(IF97_Tc), 0.0);
}
