#pragma once
// The one error the backend client raises: misuse by its caller, such as a
// required setting read while unset. Network and server trouble never raise;
// they complete a response handle with a failure.

#include <stdexcept>

namespace backend {

class ClientError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace backend
