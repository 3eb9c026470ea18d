/*
 * Turns port changes and serial frames into value changes of one dump, where vectors 0 to 3 are
 * the ports and 4 and 5 the two directions of the serial line. Open sets the bus and the writer,
 * so it must succeed before the first look at the ports. While recording, each change goes to the
 * writer, and its answer to Record, which reports the limit.
 */
#include "MachineTrace.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "AnsiPath.h"
#include "ConsoleText.h"
#include "ProjectVersion.h"
#include "SfrNames.h"

namespace {

constexpr uint64_t kBytesPerMb = uint64_t{1} << 20;

}  // namespace

bool MachineTrace::Open(const TraceSettings& settings, const SfrBus& onBus, std::string& message) {
  file.open(PathFromAnsi(settings.path), std::ios::binary | std::ios::trunc);
  if (!file) {
    message = "cannot write the trace " + settings.path + ": " + std::strerror(errno);
    return false;
  }
  path = settings.path;
  limitMb = settings.limitMb;
  bus = &onBus;
  std::vector<VcdWriter::Vector> vectors;
  for (size_t i = 0; i < kPorts.size(); ++i) {
    // The remembered value is also the dump's initial one, so the first look records only what
    // changed since Open.
    ports[i] = bus->sfr[kPorts[i]];
    vectors.push_back({SfrNameAt(kPorts[i], kChip8051), ports[i]});
  }
  // These two must follow the ports in the order of Line, as kSerialVectors + line picks the
  // vector.
  vectors.push_back({"SerialOut", std::nullopt});
  vectors.push_back({"SerialIn", std::nullopt});
  frameOnLine = {};
  const VcdWriter::Header header = {std::string(program) + " " + kProjectVersion, "1 us", "chip"};
  // The limit goes over in bytes: 64 MB become 67108864.
  writer = std::make_unique<VcdWriter>(file, header, vectors, bus->clock, limitMb * kBytesPerMb);
  return true;
}

void MachineTrace::PortChanged(size_t index, uint64_t cycle) {
  if (!Recording()) return;
  ports[index] = bus->sfr[kPorts[index]];
  Record(writer->Change(index, ports[index], cycle), cycle);
}

void MachineTrace::FrameBegins(Line line, uint8_t byte, uint64_t cycle) {
  if (!Recording()) return;
  frameOnLine[line] = true;
  Record(writer->Change(kSerialVectors + line, byte, cycle), cycle);
}

// A reset may end a frame whose receiver has made its last shift already.
void MachineTrace::FrameEnds(Line line, uint64_t cycle) {
  if (!Recording() || !frameOnLine[line]) return;
  frameOnLine[line] = false;
  Record(writer->Release(kSerialVectors + line, cycle), cycle);
}

// Callers check Recording() first, so once the limit is reached no later change comes here to
// repeat the message.
void MachineTrace::Record(bool written, uint64_t cycle) {
  if (written || !writer->LimitReached()) return;
  PrintF(stderr,
         "%s: the trace %s reached its limit of %llu MB at cycle %llu and stops there; "
         "the run goes on\n",
         program, path.c_str(), static_cast<unsigned long long>(limitMb),
         static_cast<unsigned long long>(cycle));
}

bool MachineTrace::Finish(std::string& message) {
  if (!writer) return true;
  // Needs the writer, so it comes before the close and the reset. With the writer gone, a second
  // Finish returns true at once.
  LookAtPorts(bus->clock);
  writer->Close(bus->clock);
  writer.reset();
  file.close();
  // Asked after the close, which flushes: an error in the last buffered bytes shows only then.
  if (file.fail()) {
    message = "the trace " + path + " could not be written whole";
    return false;
  }
  return true;
}
