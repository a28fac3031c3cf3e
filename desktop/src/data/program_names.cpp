/*
 * Builds the window title and application id from kModelId, taking the display name from the
 * embedded catalogue.
 */
#include "data/program_names.h"

#include "data/catalogue.h"

namespace qv::desktop {

std::string window_title() {
    const IndexModel* entry = find_catalogue_entry(load_catalogue(), kModelId);
    return entry ? "QOVARN " + entry->display : "QOVARN";
}

std::string app_id() { return "qovarn-" + std::string(kModelId); }

}  // namespace qv::desktop
