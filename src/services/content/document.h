#pragma once

#include <memory>

#include "online/http.h"

class Data;

// Asks the content server for one of its small JSON documents. A failure is logged.
std::shared_ptr<const online::Transfer> RequestDocument(std::string path);

// Numbers may come as texts. Both throw a DataError for anything else.
int WholeNumberOf(const Data& value);
float NumberOf(const Data& value);

void LogDownloadError(std::string_view error);
