#pragma once

#include <map>
#include <string>
#include <string_view>

namespace lantaro {

// One language's texts by text id, read from its table: a JSON object of id to text. Members
// that are no id are ignored; an id without a member reads as empty text.
class LocalizedTextData {
  public:
    LocalizedTextData() = default;
    // Nothing is filled from text that is not a JSON object; `error` then says why.
    static LocalizedTextData FromJson(std::string_view json, std::string* error = nullptr);

    const std::string& Text(std::string_view id) const;

  private:
    std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace lantaro
