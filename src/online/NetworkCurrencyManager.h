#pragma once

namespace lantaro {

class NetworkDataManager;

// Mirrors every change of the gem count to the backend; ignored unless signed in. The backend
// keeps the count itself (in the progress copy), so each change sends the new count, and a
// lost or late call is mended by the next one.
class NetworkCurrencyManager {
  public:
    explicit NetworkCurrencyManager(NetworkDataManager& data) : data_(data) {}

    void IncBalance(int amount);
    void DecBalance(int amount);
    void SetBalance(int amount);

  private:
    NetworkDataManager& data_;
};

}  // namespace lantaro
