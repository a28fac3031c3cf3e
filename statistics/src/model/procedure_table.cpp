// The procedures of the statistics model: key, parameters in the declared
// input order (required, or optional with its default) and compute body.
// A new procedure is one line here plus its body; the data test checks the
// lines against the model data.
#include "model/dispatch.h"
#include "procedures/descriptive.h"

namespace qv::stats {

const std::vector<ProcedureEntry>& procedure_entries() {
    static const std::vector<ProcedureEntry>* table = new std::vector<ProcedureEntry>{
        // descriptive statistics
        entry<&mean>("mean", {req("x")}),
        entry<&median>("median", {req("x")}),
        entry<&mode>("mode", {req("x")}),
        entry<&range>("range", {req("x")}),
    };
    return *table;
}

}  // namespace qv::stats
