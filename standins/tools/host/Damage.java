import java.io.IOException;
import java.io.InputStream;
import java.util.Enumeration;
import java.util.Map;
import java.util.concurrent.ConcurrentHashMap;
import java.util.zip.CRC32;
import java.util.zip.ZipEntry;
import java.util.zip.ZipFile;

// A tool's jar damaged inside: its directory whole (the host's launcher checked that much before the JVM
// started), an entry that does not read back as the directory records it. Looked for only once a row could
// not load its tool: the launcher names each tool's jar and the kit's line for it (tools/tool_host.cpp).
final class Damage {
    private static final Map<String, Boolean> WHOLE = new ConcurrentHashMap<>();

    private Damage() {}

    // The kit's line for the jar of `tool` ("javac", "preverify") when it is damaged inside, else null.
    static String of(String tool) {
        String jar = System.getProperty("tz.jar." + tool), line = System.getProperty("tz.damaged." + tool);
        if (jar == null || line == null) return null;
        try {
            return WHOLE.computeIfAbsent(jar, Damage::readsWhole) ? null : line;
        } catch (Error cannotTell) {
            // Out of memory, say, as the tool may have been: the JVM's own word stands.
            return null;
        }
    }

    static boolean readsWhole(String jar) {
        byte[] buffer = new byte[65536];
        try (ZipFile zip = new ZipFile(jar)) {
            for (Enumeration<? extends ZipEntry> entries = zip.entries(); entries.hasMoreElements();) {
                ZipEntry entry = entries.nextElement();
                CRC32 crc = new CRC32();
                try (InputStream in = zip.getInputStream(entry)) {
                    for (int n; (n = in.read(buffer)) > 0;) crc.update(buffer, 0, n);
                }
                if (entry.getCrc() != -1 && crc.getValue() != entry.getCrc()) return false;
            }
            return true;
        } catch (IOException | RuntimeException damaged) {
            return false;
        }
    }
}
