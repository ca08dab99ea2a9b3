#pragma once

#include <string>

namespace qm {

class HelpViewer {
  public:
    virtual ~HelpViewer() = default;
    // page "" is the start page; a page may carry an anchor ("X.htm#Anchor").
    virtual void ShowHelpPage(const std::string& page) = 0;
};

}  // namespace qm
