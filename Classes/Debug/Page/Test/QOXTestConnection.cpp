#include "Debug/Page/Test/QOXTestConnection.h"

QOXTestConnection::~QOXTestConnection() = default;
