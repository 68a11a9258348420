#include "base/AssetStore.h"

#include <malloc.h>

#include "base/AssetClaims.h"
#include "base/AssetFile.h"

AssetStore::AssetStore(bool soundDevice, bool pictures) : soundDevice(soundDevice), picturesWanted(pictures) {
    // Decoded pictures are big, short-lived blocks: keep them mapped on their
    // own, so that each goes back to the system when it is freed instead of
    // raising the heap for good.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
}

const sf::Texture* AssetStore::picture(const std::string& path) {
    return picturesWanted ? &entryFor(path).texture : nullptr;
}

AssetStore::Picture& AssetStore::entryFor(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex);
    std::unique_ptr<Picture>& entry = pictures[path];
    if (entry) return *entry;
    entry = std::make_unique<Picture>();
    if (!picturesWanted) {
        entry->stage = Stage::Shown;
        return *entry;
    }
    queue.push_back(path);
    ++notShown;
    if (!workerBusy) {
        // The last worker has left its loop and released the lock: joining is quick.
        if (worker.joinable()) worker.join();
        workerBusy = true;
        worker = std::thread(&AssetStore::decodeQueue, this);
    }
    return *entry;
}

void AssetStore::decode(const std::string& path, Picture& entry, std::unique_lock<std::mutex>& lock) {
    entry.stage = Stage::Decoding;
    entry.image = std::make_unique<sf::Image>();
    lock.unlock();
    // SFML says why a file does not load; a damaged header is never believed.
    const bool decoded =
        isRegularAssetFile(path) && pictureHoldsWhatItClaims(path) && entry.image->loadFromFile(path);
    lock.lock();
    entry.decoded = decoded;
    entry.stage = Stage::Decoded;
    ++waitingForHandOver;
    decodedOne.notify_all();
}

void AssetStore::decodeQueue() {
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        // One decoded picture at a time waits for its hand-over: big sheets
        // held as pixels and as textures at once would double the memory.
        decodedOne.wait(lock, [this] { return waitingForHandOver == 0 || queue.empty(); });
        if (queue.empty()) break;
        const std::string path = queue.front();
        queue.erase(queue.begin());
        Picture& entry = *pictures[path];
        if (entry.stage == Stage::Queued) decode(path, entry, lock);  // else the main thread took it
    }
    workerBusy = false;
    decodedOne.notify_all();
}

void AssetStore::handOver(Picture& entry) {
    // Textures are made on the main thread, which owns the GL context.
    if (entry.decoded) entry.texture.loadFromImage(*entry.image);
    entry.image.reset();
    entry.stage = Stage::Shown;
    --notShown;
    --waitingForHandOver;
    decodedOne.notify_all();
}

const sf::Texture& AssetStore::ready(const std::string& path) {
    Picture& entry = entryFor(path);
    std::unique_lock<std::mutex> lock(mutex);
    // Wanted now: decode it here rather than wait for its turn in the queue.
    if (entry.stage == Stage::Queued) decode(path, entry, lock);
    decodedOne.wait(lock, [&entry] { return entry.stage != Stage::Decoding; });
    if (entry.stage == Stage::Decoded) handOver(entry);
    return entry.texture;
}

void AssetStore::handOverDecoded() {
    if (notShown == 0) return;
    std::lock_guard<std::mutex> lock(mutex);
    for (auto& entry : pictures)
        if (entry.second->stage == Stage::Decoded) handOver(*entry.second);
}

void AssetStore::finishLoading() {
    if (notShown == 0) return;
    std::vector<std::string> paths;
    {
        std::lock_guard<std::mutex> lock(mutex);
        for (const auto& entry : pictures)
            if (entry.second->stage != Stage::Shown) paths.push_back(entry.first);
    }
    for (const std::string& path : paths) ready(path);
}

const sf::SoundBuffer* AssetStore::sound(const std::string& path) {
    if (!soundDevice) return nullptr;
    auto found = sounds.find(path);
    if (found == sounds.end()) {
        auto buffer = std::make_unique<sf::SoundBuffer>();
        if (!isRegularAssetFile(path) || !soundHoldsWhatItClaims(path) || !buffer->loadFromFile(path))
            buffer.reset();
        found = sounds.emplace(path, std::move(buffer)).first;
    }
    return found->second.get();
}

void AssetStore::setSoundDeviceLost(bool lost) {
    deviceLost = lost;
    soundDevice = !lost;
    if (lost) sounds.clear();
}

AssetStore::~AssetStore() { stopDecoding(); }

void AssetStore::stopDecoding() {
    std::thread finished;
    {
        std::unique_lock<std::mutex> lock(mutex);
        queue.clear();  // what is not decoded yet is not needed any more
        decodedOne.notify_all();
        decodedOne.wait(lock, [this] { return !workerBusy; });
        finished.swap(worker);
    }
    if (finished.joinable()) finished.join();
}
