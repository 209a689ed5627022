// The reference CSV files (tests/reference): '#' lines are comments, the
// first other line names the columns, each further line is one state.  A
// row is read by column name; an empty field reads as NaN.
//
//   for (const auto& row : kx::test::CheckValues("helmholtz-fluids-check-values.csv", "R32"))
//       if (row.Text("kind") == "sat") ... row.Value("p_bar") ...
#pragma once

#include <cmath>
#include <cstddef>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#ifndef KX_REFERENCE_DIR
#error "KX_REFERENCE_DIR names the folder of the reference files"
#endif

namespace kx::test {

class TCheckRow {
public:
    TCheckRow(const std::map<std::string, std::size_t>* Columns, std::vector<std::string> Fields)
        : columns_(Columns), fields_(std::move(Fields))
    {
    }

    const std::string& Text(const std::string& Column) const { return fields_.at(Index(Column)); }

    // The number in Column; NaN when the field is empty.
    double Value(const std::string& Column) const
    {
        const std::string& field = Text(Column);
        if (field.empty()) return std::numeric_limits<double>::quiet_NaN();
        std::size_t used = 0;
        const double v = std::stod(field, &used);
        if (used != field.size()) throw std::runtime_error("not a number in column " + Column + ": " + field);
        return v;
    }

    bool Has(const std::string& Column) const { return !Text(Column).empty(); }

private:
    std::size_t Index(const std::string& Column) const
    {
        const auto it = columns_->find(Column);
        if (it == columns_->end()) throw std::runtime_error("no column " + Column);
        return it->second;
    }

    const std::map<std::string, std::size_t>* columns_;
    std::vector<std::string> fields_;
};

class TCheckTable {
public:
    // Reads File from the reference folder; std::runtime_error when it is
    // missing or a line has the wrong number of fields.
    explicit TCheckTable(const std::string& File)
    {
        const std::string path = std::string(KX_REFERENCE_DIR) + "/" + File;
        std::ifstream in(path);
        if (!in) throw std::runtime_error("reference file not found: " + path);
        std::string line;
        bool header = true;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.empty() || line[0] == '#') continue;
            std::vector<std::string> fields = Split(line);
            if (header) {
                for (std::size_t i = 0; i < fields.size(); ++i) columns_[fields[i]] = i;
                width_ = fields.size();
                header = false;
                continue;
            }
            if (fields.size() != width_) throw std::runtime_error("malformed line in " + path + ": " + line);
            rows_.emplace_back(&columns_, std::move(fields));
        }
    }
    TCheckTable(const TCheckTable&) = delete;
    TCheckTable& operator=(const TCheckTable&) = delete;

    const std::vector<TCheckRow>& Rows() const { return rows_; }

    // The rows whose column "fluid" reads Fluid.
    std::vector<TCheckRow> Fluid(std::string_view Fluid) const
    {
        std::vector<TCheckRow> rows;
        for (const TCheckRow& row : rows_)
            if (row.Text("fluid") == Fluid) rows.push_back(row);
        return rows;
    }

private:
    static std::vector<std::string> Split(const std::string& line)
    {
        std::vector<std::string> fields;
        std::stringstream s(line);
        std::string field;
        while (std::getline(s, field, ',')) fields.push_back(field);
        if (!line.empty() && line.back() == ',') fields.emplace_back();
        return fields;
    }

    std::map<std::string, std::size_t> columns_;
    std::size_t width_ = 0;
    std::vector<TCheckRow> rows_;
};

// The table of File, read once per test program.
inline const TCheckTable& CheckTable(const std::string& File)
{
    static std::map<std::string, TCheckTable> tables;
    auto it = tables.find(File);
    if (it == tables.end()) it = tables.try_emplace(File, File).first;
    return it->second;
}

// The rows of Fluid in File.
inline std::vector<TCheckRow> CheckValues(const std::string& File, std::string_view Fluid)
{
    return CheckTable(File).Fluid(Fluid);
}

// One state of helmholtz-fluids-check-values.csv, as numbers: states of
// each fluid computed with an independent implementation of its published
// equation, h and s relative to the saturated liquid at the fluid's anchor
// temperature.  A column the row leaves empty is NaN.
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
// file order; std::runtime_error when the fluid is missing.
inline std::vector<THelmholtzCheckRow> HelmholtzCheckValues(std::string_view Fluid)
{
    std::vector<THelmholtzCheckRow> rows;
    for (const TCheckRow& r : CheckValues("helmholtz-fluids-check-values.csv", Fluid))
        rows.push_back({r.Value("anchor_T_C"), r.Text("kind") == "sat", r.Value("p_bar"), r.Value("T_C"),
                        r.Value("rho"), r.Value("rho_v"), r.Value("h_rel"), r.Value("h_v_rel"), r.Value("s_rel"),
                        r.Value("cp"), r.Value("w")});
    if (rows.empty()) throw std::runtime_error("no check values of " + std::string(Fluid));
    return rows;
}

}  // namespace kx::test
