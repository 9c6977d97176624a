#pragma once

#include "Web/NativeSchemeAction.h"

// "native://page": Shows the native menu page whose key is the controller, with the link's query as
// the page's URL parameters; the web layer deletes the current page's collaboration parameter.
class NativeSchemeActionPage : public NativeSchemeAction {
public:
    NATIVE_SCHEME_ACTION(NativeSchemeActionPage, "page")

    void execute() override;
};
