#pragma once

#include "Reply.h"
#include "SyncStore.h"

#include <functional>
#include <memory>
#include <mutex>

// The sync relay's endpoints, apart from HTTP: each takes what the request carried and answers
// a Reply. It stores and forwards changesets without reading them. The store is opened when
// first needed and again after it failed, so a relay outlives a database restart.
class SyncRelay {
public:
    using StoreOpener = std::function<std::unique_ptr<SyncStore>()>;

    explicit SyncRelay(StoreOpener opener);

    Reply createLog(const std::string &body);
    Reply invite(const std::string &log, const std::string &authorization);
    Reply join(const std::string &body);
    Reply devices(const std::string &log, const std::string &authorization);
    Reply removeDevice(const std::string &log, const std::string &device, const std::string &authorization);
    Reply push(const std::string &log, const std::string &authorization, const std::string &body);
    Reply pull(const std::string &log, const std::string &authorization, const std::string *after,
               const std::string *limit);
    Reply putBlob(const std::string &log, const std::string &name, const std::string &authorization,
                  const std::string &bytes);
    Reply blob(const std::string &log, const std::string &name, const std::string &authorization);

    static bool isDeviceId(const std::string &text);

private:
    // The store, or nothing when it cannot be opened now (then logged).
    SyncStore *store();
    template <typename Work>
    Reply withStore(Work work);
    // The member whose token the header carries, if any.
    std::optional<SyncStore::Member> memberOf(SyncStore &store, const std::string &log,
                                              const std::string &authorization);

    StoreOpener m_opener;
    std::mutex m_mutex;
    std::unique_ptr<SyncStore> m_store;
};
