// The JSON document type, its reader and its writer.
#pragma once

#include "json/parse.h"
#include "json/value.h"
#include "json/write.h"
