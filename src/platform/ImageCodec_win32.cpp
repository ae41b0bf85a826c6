#include <windows.h>

#include <wincodec.h>
#include <wrl/client.h>

#include "base/Ansi.h"
#include "platform/ImageCodec.h"
#include "platform/SystemError.h"
#include "platform/win32/ComScope.h"

namespace bobinix::platform {
namespace {

using Microsoft::WRL::ComPtr;

void check(HRESULT result, std::string_view what) {
  if (FAILED(result))
    throw EImageCodecError(std::string(what) + " (" + systemErrorMessage(static_cast<int>(result)) +
                           ")");
}

ComPtr<IWICImagingFactory> imagingFactory() {
  ComPtr<IWICImagingFactory> factory;
  check(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                         IID_PPV_ARGS(&factory)),
        ansi("componente de imagens do Windows indisponível"));
  return factory;
}

uint8_t onWhite(uint8_t colour, uint8_t alpha) {
  return static_cast<uint8_t>((colour * alpha + 255 * (255 - alpha) + 127) / 255);
}

}  // namespace

DecodedImage decodeImage(std::string_view bytes,
                         const std::function<void(uint32_t width, uint32_t height)>& checkSize) {
  const win32::ComScope com;
  const ComPtr<IWICImagingFactory> factory = imagingFactory();
  ComPtr<IWICStream> stream;
  check(factory->CreateStream(&stream), ansi("sem memória"));
  check(stream->InitializeFromMemory(reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data())),
                                     static_cast<DWORD>(bytes.size())),
        ansi("sem memória"));
  ComPtr<IWICBitmapDecoder> decoder;
  check(factory->CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand,
                                         &decoder),
        ansi("formato não reconhecido"));
  ComPtr<IWICBitmapFrameDecode> frame;
  check(decoder->GetFrame(0, &frame), ansi("arquivo danificado"));
  UINT width = 0;
  UINT height = 0;
  check(frame->GetSize(&width, &height), ansi("arquivo danificado"));
  checkSize(width, height);
  ComPtr<IWICBitmapSource> bgra;
  check(WICConvertBitmapSource(GUID_WICPixelFormat32bppBGRA, frame.Get(), &bgra),
        ansi("formato de cor não suportado"));
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
  check(bgra->CopyPixels(nullptr, width * 4, static_cast<UINT>(pixels.size()), pixels.data()),
        ansi("arquivo danificado"));

  DecodedImage image;
  image.width = static_cast<int>(width);
  image.height = static_cast<int>(height);
  image.rgb.resize(static_cast<size_t>(width) * height * 3);
  for (size_t pixel = 0; pixel < static_cast<size_t>(width) * height; ++pixel) {
    const uint8_t* from = &pixels[pixel * 4];
    uint8_t* to = &image.rgb[pixel * 3];
    to[0] = onWhite(from[2], from[3]);
    to[1] = onWhite(from[1], from[3]);
    to[2] = onWhite(from[0], from[3]);
  }
  return image;
}

std::string encodePalettePng(int width, int height, const std::vector<uint8_t>& indices,
                             const std::vector<uint32_t>& palette) {
  const win32::ComScope com;
  const ComPtr<IWICImagingFactory> factory = imagingFactory();
  ComPtr<IStream> memory;
  const std::string failure = ansi("Erro ao gerar a imagem PNG");
  check(CreateStreamOnHGlobal(nullptr, TRUE, &memory), failure);
  ComPtr<IWICBitmapEncoder> encoder;
  check(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder), failure);
  check(encoder->Initialize(memory.Get(), WICBitmapEncoderNoCache), failure);
  ComPtr<IWICBitmapFrameEncode> frame;
  ComPtr<IPropertyBag2> options;
  check(encoder->CreateNewFrame(&frame, &options), failure);
  check(frame->Initialize(options.Get()), failure);
  check(frame->SetSize(static_cast<UINT>(width), static_cast<UINT>(height)), failure);
  WICPixelFormatGUID format = GUID_WICPixelFormat8bppIndexed;
  check(frame->SetPixelFormat(&format), failure);
  ComPtr<IWICPalette> colours;
  check(factory->CreatePalette(&colours), failure);
  std::vector<WICColor> opaque;
  for (const uint32_t rgb : palette) opaque.push_back(0xFF000000u | rgb);
  check(colours->InitializeCustom(opaque.data(), static_cast<UINT>(opaque.size())), failure);
  check(frame->SetPalette(colours.Get()), failure);
  check(frame->WritePixels(static_cast<UINT>(height), static_cast<UINT>(width),
                           static_cast<UINT>(indices.size()), const_cast<BYTE*>(indices.data())),
        failure);
  check(frame->Commit(), failure);
  check(encoder->Commit(), failure);

  HGLOBAL global = nullptr;
  check(GetHGlobalFromStream(memory.Get(), &global), failure);
  STATSTG stat{};
  check(memory->Stat(&stat, STATFLAG_NONAME), failure);
  const void* data = GlobalLock(global);
  std::string png(static_cast<const char*>(data), static_cast<size_t>(stat.cbSize.QuadPart));
  GlobalUnlock(global);
  return png;
}

}  // namespace bobinix::platform
