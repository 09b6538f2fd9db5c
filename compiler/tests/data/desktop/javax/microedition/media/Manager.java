package javax.microedition.media;

import java.io.IOException;
import java.io.InputStream;
import javax.microedition.media.protocol.DataSource;

// The desktop harness's media (RunPhone): every player made is numbered from 1 and plays nothing, but
// reports on the harness's report lines (standard error, read with standard output) how often it was asked
// to play at each start, as the phone's player counts it: a loop count of n plays it n times, -1 for ever.
public final class Manager {
    public static final String TONE_DEVICE_LOCATOR = "device://tone";
    public static final String MIDI_DEVICE_LOCATOR = "device://midi";

    private static int players;

    private Manager() {}

    public static String[] getSupportedContentTypes(String protocol) { return new String[0]; }

    public static String[] getSupportedProtocols(String contentType) { return new String[0]; }

    public static Player createPlayer(String locator) throws IOException, MediaException {
        return new Reporting(++players);
    }

    public static Player createPlayer(InputStream stream, String type) throws IOException, MediaException {
        if (stream == null) throw new IllegalArgumentException("no stream");
        return new Reporting(++players);
    }

    public static Player createPlayer(DataSource source) throws IOException, MediaException {
        return new Reporting(++players);
    }

    public static void playTone(int note, int duration, int volume) throws MediaException {}

    public static TimeBase getSystemTimeBase() { return null; }

    private static final class Reporting implements Player {
        private final int number;
        private int state = UNREALIZED;
        private int loops = 1;

        Reporting(int number) { this.number = number; }

        private void report(String what) {
            System.err.println("> player " + number + " " + what);
            System.err.flush();
        }

        public void realize() { if (state < REALIZED) state = REALIZED; }

        public void prefetch() { if (state < PREFETCHED) state = PREFETCHED; }

        public void start() {
            state = STARTED;
            report(loops < 0 ? "plays for ever" : "plays " + loops + (loops == 1 ? " time" : " times"));
        }

        public void stop() {
            if (state == STARTED) state = PREFETCHED;
        }

        public void deallocate() {}

        public void close() {
            state = CLOSED;
            report("closed");
        }

        public void setTimeBase(TimeBase master) {}

        public TimeBase getTimeBase() { return null; }

        public long setMediaTime(long now) { return 0; }

        public long getMediaTime() { return 0; }

        public int getState() { return state; }

        public long getDuration() { return TIME_UNKNOWN; }

        public String getContentType() { return ""; }

        // As a phone's player: 0 and a started player are refused.
        public void setLoopCount(int count) {
            if (count == 0) throw new IllegalArgumentException("loop count 0");
            if (state == STARTED) throw new IllegalStateException("started");
            loops = count;
        }

        public void addPlayerListener(PlayerListener listener) {}

        public void removePlayerListener(PlayerListener listener) {}

        public Control[] getControls() { return new Control[0]; }

        public Control getControl(String type) { return null; }
    }
}
