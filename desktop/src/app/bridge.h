// What the pages use of the data and engine bridge, in one include.
#pragma once

#include "compute/compute_bridge.h"
#include "compute/figure_bridge.h"
#include "compute/form.h"
#include "compute/worker_threads.h"
#include "data/catalogue.h"
#include "data/model_index.h"
#include "search/question_routing.h"
#include "search/search_bridge.h"
