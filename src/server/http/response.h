/*
 * Holds what a route returns, a status, body and content type, with success as the default.
 */
#pragma once

#include <string>

namespace server {

constexpr int statusOk = 200;
constexpr int statusBadRequest = 400;
constexpr int statusNotFound = 404;
constexpr int statusServerError = 500;

struct Response {
    int status = statusOk;
    std::string body;
    std::string type = "application/octet-stream";
};

}  // namespace server
