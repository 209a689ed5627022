// The shared check values of the Helmholtz fluids
// (helmholtz-fluids-check-values.csv in the reference folder): states of
// each fluid computed with an independent implementation of its published
// equation, h and s relative to the saturated liquid at the fluid's anchor
// temperature.
#pragma once

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#ifndef KX_REFERENCE_DIR
#error "KX_REFERENCE_DIR names the folder of the reference files"
#endif

namespace kx::test {

// One row; a column the row leaves empty is NaN.
struct THelmholtzCheckRow {
    double AnchorT;   // °C, the saturated liquid there is h = s = 0
    bool Saturation;  // kind sat (else a single phase at p, T)
    double P, T;      // bar(a), °C
    double Rho;       // kg/m3: the single phase, or the saturated liquid
    double RhoV;      // saturated vapour
    double H, HV;     // kJ/kg relative to the anchor (HV: saturated vapour)
    double S;         // kJ/(kg K) relative to the anchor
    double Cp, W;     // kJ/(kg K), m/s
};

// The rows of Fluid, named as the file names it ("N2", "H2 (para)"), in
// file order; std::runtime_error when the file or the fluid is missing.
inline std::vector<THelmholtzCheckRow> HelmholtzCheckValues(std::string_view Fluid)
{
    const std::string path = std::string(KX_REFERENCE_DIR) + "/helmholtz-fluids-check-values.csv";
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path);
    auto number = [](const std::string& cell) { return cell.empty() ? NAN : std::stod(cell); };
    std::vector<THelmholtzCheckRow> rows;
    std::string line;
    bool header = true;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (header) {  // fluid,anchor_T_C,kind,p_bar,T_C,rho,rho_v,h_rel,h_v_rel,s_rel,cp,w
            header = false;
            continue;
        }
        std::vector<std::string> cells;
        std::stringstream in(line);
        for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
        cells.resize(12);
        if (cells[0] != Fluid) continue;
        rows.push_back({number(cells[1]), cells[2] == "sat", number(cells[3]), number(cells[4]), number(cells[5]),
                        number(cells[6]), number(cells[7]), number(cells[8]), number(cells[9]), number(cells[10]),
                        number(cells[11])});
    }
    if (rows.empty()) throw std::runtime_error("no check values of " + std::string(Fluid));
    return rows;
}

}  // namespace kx::test
